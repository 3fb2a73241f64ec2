#pragma once

#include "PalaveraFixture.h"
#include "chat/NpcImages.h"
#include "manuscript_editor/TEDlgUnit.h"

#include <string>
#include <vector>

// The main window with a manuscript open, driven through its tree and the
// "Current Node" pages.
class PagesTest : public PalaveraTest {
protected:
    // The rich manuscript of every node kind, ids 0 to 16 in item order,
    // its stored counter at 17. Reading numbers each node from the counter
    // before its stored id replaces that number.
    static constexpr int RichCounter = 17;
    static constexpr int FirstNewId = RichCounter + NpcImages::RichNodeCount;
    static constexpr int RichChatBox = 0, RichTrade = 1, RichTest = 2, RichCraft = 3, RichStorage = 4,
                         RichEscort = 5, RichJump = 6, RichGiveExp = 7, RichGiveCoins = 8, RichGiveItem = 9,
                         RichTakeCoins = 10, RichTakeItem = 11, RichSetQuest = 12, RichTeleport = 13,
                         RichSetSpawn = 14, RichSendMessage = 15, RichActivateObjective = 16;

    static std::string RichManuscript()
    {
        NpcImages::SRichValues values;
        for (int id = 0; id < NpcImages::RichNodeCount; ++id)
            values.Ids.push_back(id);
        return NpcImages::Manuscript(7, {"innkeeper", RichCounter, "shop", 3}, NpcImages::RichTree(7, values));
    }

    void OpenRich() { Open(RichManuscript()); }

    Windowing::TTreeNode* Item(int index) { return form().tv_manuscript->Items().Item(index); }
    RpgSystem::AChatNode* NodeAt(int index) { return form().FindChatNode(Item(index)); }

    template <class Node>
    Node& NodeAt(int index)
    {
        return dynamic_cast<Node&>(*NodeAt(index));
    }

    void ClickItem(int index) { Windowing::Testing::User::ClickNode(form().tv_manuscript, Item(index)); }

    // Clicks a follow-up button of the form and, in the chooser, `choice`.
    void Rewire(Windowing::TButton* button, Windowing::TButton* TNodeTypeDlg::*choice)
    {
        script.ExpectModal(NodeTypeDlg, [choice] { Windowing::Testing::User::Click(NodeTypeDlg->*choice); });
        Windowing::Testing::User::Click(button);
    }
};

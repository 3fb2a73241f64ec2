// Writes the sample manuscript with the manuscript's own writer. From the
// top of the repository, after a build:
//
//     build/manuscript_editor/make_sample_manuscript samples/ferryman.npc
//
// Every node kind appears once or more. Nodes are made parent first, each
// answer's subtree before the next answer's, so they are numbered in that
// order, as a designer building the tree in the editor would number them.

#include "basic/FileSystem.h"
#include "rpgsystem/chat/ActivateObjectiveNode.h"
#include "rpgsystem/chat/ChatBoxNode.h"
#include "rpgsystem/chat/ChatManuscript.h"
#include "rpgsystem/chat/CraftNode.h"
#include "rpgsystem/chat/EscortNode.h"
#include "rpgsystem/chat/GiveCoinsNode.h"
#include "rpgsystem/chat/GiveExpNode.h"
#include "rpgsystem/chat/GiveItemNode.h"
#include "rpgsystem/chat/JumpNode.h"
#include "rpgsystem/chat/SendMessageNode.h"
#include "rpgsystem/chat/SetQuestStateNode.h"
#include "rpgsystem/chat/SetSpawnNode.h"
#include "rpgsystem/chat/StorageNode.h"
#include "rpgsystem/chat/TakeCoinsNode.h"
#include "rpgsystem/chat/TakeItemNode.h"
#include "rpgsystem/chat/TeleportNode.h"
#include "rpgsystem/chat/TestNode.h"
#include "rpgsystem/chat/TradeNode.h"

#include <cstdio>
#include <optional>
#include <string>

namespace {

using namespace RpgSystem;

constexpr int NormalCoins = 0;
constexpr int MenitCoins = 1;
constexpr int QuestStarted = 1;
constexpr int QuestFinished = 3;
constexpr int ActivateAction = 0;

template <class Node>
Node* Make(CChatManuscript& manuscript)
{
    return static_cast<Node*>(AChatNode::CreateNode(Node::TypeId, &manuscript));
}

CTestNode* MakeTest(CChatManuscript& manuscript, int kind, int main, const char* text)
{
    CTestNode* test = Make<CTestNode>(manuscript);
    STestParams& params = test->GetParams();
    params.Kind = kind;
    params.MainParam = main;
    std::snprintf(params.StringParam, sizeof params.StringParam, "%s", text);
    return test;
}

CChatBoxNode* MakeChatBox(CChatManuscript& manuscript, const char* text)
{
    CChatBoxNode* box = Make<CChatBoxNode>(manuscript);
    box->SetText(text);
    return box;
}

// The river crossing: paid with 50 coins, refused without them.
CTestNode* Crossing(CChatManuscript& m)
{
    CTestNode* fare = MakeTest(m, STestParams::CoinTest, 50, "");
    auto* pay = Make<CTakeCoinsNode>(m);
    pay->SetAmount(50);
    pay->SetCoinType(NormalCoins);
    fare->SetTrueNode(pay, true);
    auto* ferry = Make<CTeleportNode>(m);
    ferry->SetX(1200);
    ferry->SetY(340);
    pay->SetNextNode(ferry, true);
    auto* spawn = Make<CSetSpawnNode>(m);
    ferry->SetNextNode(spawn, true);
    auto* landed = Make<CSendMessageNode>(m);
    landed->SetMessage("The ferry lands on the far bank.");
    spawn->SetNextNode(landed, true);

    CChatBoxNode* refused = MakeChatBox(m, "No coins, no crossing. The river is cold this time of year.");
    refused->SetAnswer(0, "Let me think again.");
    fare->SetFalseNode(refused, true);
    auto* again = Make<CJumpNode>(m);
    again->SetTarget(0);
    refused->SetChild(0, again, true);
    return fare;
}

// The lost oar: started here, finished when the oar is brought back.
CTestNode* LostOar(CChatManuscript& m)
{
    CTestNode* notStarted = MakeTest(m, STestParams::QuestStateTest, 0, "lost_oar");
    auto* start = Make<CSetQuestStateNode>(m);
    start->SetQuestName("lost_oar");
    start->SetState(QuestStarted);
    notStarted->SetTrueNode(start, true);
    auto* search = Make<CActivateObjectiveNode>(m);
    search->SetQuestName("lost_oar");
    search->SetObjective(1);
    search->SetAction(ActivateAction);
    start->SetNextNode(search, true);
    auto* hook = Make<CGiveItemNode>(m);
    hook->SetItemName("rusty_hook");
    search->SetNextNode(hook, true);

    CTestNode* hasOar = MakeTest(m, STestParams::ItemTest, 0, "old_oar");
    notStarted->SetFalseNode(hasOar, true);
    auto* takeOar = Make<CTakeItemNode>(m);
    takeOar->SetItemName("old_oar");
    hasOar->SetTrueNode(takeOar, true);
    auto* experience = Make<CGiveExpNode>(m);
    experience->SetAmount(250);
    takeOar->SetNextNode(experience, true);
    auto* reward = Make<CGiveCoinsNode>(m);
    reward->SetAmount(40);
    reward->SetCoinType(MenitCoins);
    experience->SetNextNode(reward, true);
    auto* finish = Make<CSetQuestStateNode>(m);
    finish->SetQuestName("lost_oar");
    finish->SetState(QuestFinished);
    reward->SetNextNode(finish, true);
    return notStarted;
}

// To the mill and back; a lost NPC returns to the refusal above (id 9).
CEscortNode* ToTheMill(CChatManuscript& m)
{
    auto* escort = Make<CEscortNode>(m);
    escort->SetArea(100, 200, 180, 260);
    escort->SetTimeout(600);
    auto* thanks = Make<CGiveExpNode>(m);
    thanks->SetAmount(100);
    escort->SetTrueNode(thanks, true);
    auto* lost = Make<CJumpNode>(m);
    lost->SetTarget(9);
    escort->SetFalseNode(lost, true);
    return escort;
}

void Ferryman(CChatManuscript& m)
{
    m.SetName("ferryman_aldo");
    m.SetShopName("ferry_supplies");
    m.SetPortrait(17);
    // A colour code, a line break and a tab (byte 0xA7 and a character).
    CChatBoxNode* root = MakeChatBox(m, "Welcome aboard the \xA7" "2Grey Ferry\xA7" "0!\xA7nWhere to, traveller?\xA7tFares "
                                        "are fair.");
    m.SetRootNode(root, true);
    const char* const answers[] = {"I want to buy supplies.",   "Can you mend my gear?", "Keep my things for me.",
                                   "Take me across the river.", "Any work for me?",      "Walk me to the mill."};
    for (int i = 0; i < CChatBoxNode::AnswerCount; ++i)
        root->SetAnswer(i, answers[i]);
    root->SetChild(0, Make<CTradeNode>(m), true);
    root->SetChild(1, Make<CCraftNode>(m), true);
    root->SetChild(2, Make<CStorageNode>(m), true);
    root->SetChild(3, Crossing(m), true);
    root->SetChild(4, LostOar(m), true);
    root->SetChild(5, ToTheMill(m), true);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATH.npc\n", argv[0]);
        return 2;
    }
    CChatManuscript manuscript;
    Ferryman(manuscript);
    // The command line names the file in the file system's encoding.
    const std::optional<std::string> name = Basic::NameFromFileSystem(argv[1]);
    if (!name || manuscript.SaveFile(name->c_str()) != Basic::EFileResult::Done) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}

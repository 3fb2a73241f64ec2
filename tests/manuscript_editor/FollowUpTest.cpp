/*
 * Tests the follow-up buttons on the node pages. Each button opens the node-type chooser and puts
 * the chosen node on one link of the current node. A table of rows names each button and label
 * through member pointers into TForm1, together with the rich manuscript's item that owns them and
 * a function that reads the link back, and one parameterized test runs every row. The other tests
 * cover Save Node and Load Node through the chooser's store, deleting, closing the chooser,
 * refused clicks, a place that refuses the chosen node, and caption shortening.
 */
#include "PagesFixture.h"

#include "rpgsystem/chat/ActionNode.h"
#include "rpgsystem/chat/BooleanNode.h"
#include "rpgsystem/chat/ChatBoxNode.h"
#include "rpgsystem/chat/GiveExpNode.h"
#include "rpgsystem/chat/GiveItemNode.h"
#include "rpgsystem/chat/TestNode.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Windowing;
using namespace RpgSystem;
using Windowing::Testing::User;

namespace {

using LinkOf = std::function<AChatNode*(AChatNode&)>;

// A dynamic_cast to a reference throws std::bad_cast when the node is not a chat box, so a row
// that pairs this with the wrong item fails with an exception rather than a null read.
LinkOf Answer(int i)
{
    return [i](AChatNode& node) { return dynamic_cast<CChatBoxNode&>(node).GetChild(i); };
}
// The same readers serve the test node (item 2) and the escort node (item 5), and both must derive
// from ABooleanNode.
AChatNode* TrueLink(AChatNode& node) { return dynamic_cast<ABooleanNode&>(node).GetTrueNode(); }
AChatNode* FalseLink(AChatNode& node) { return dynamic_cast<ABooleanNode&>(node).GetFalseNode(); }
AChatNode* NextLink(AChatNode& node) { return dynamic_cast<AActionNode&>(node).GetNextNode(); }

// button and label are pointers to members, so one table serves whatever form the fixture builds,
// read as form().*row.button.
struct FollowUpCase {
    const char* name;
    TButton* TForm1::*button;
    TLabel* TForm1::*label;
    int item;   // of the rich manuscript
    LinkOf link;
    int index;  // the number of the link's item
};

// index is the number in front of the follow-up's tree text: answer i gives i + 1, a true link 1,
// a false link 2, a next link 1. Names become test names, so they must be unique and made only of
// letters and digits.
const FollowUpCase FollowUpCases[] = {
    {"ChatAnswer0", &TForm1::btn_setchatnode0, &TForm1::l_chatnode0, 0, Answer(0), 1},
    {"ChatAnswer1", &TForm1::btn_setchatnode1, &TForm1::l_chatnode1, 0, Answer(1), 2},
    {"ChatAnswer2", &TForm1::btn_setchatnode2, &TForm1::l_chatnode2, 0, Answer(2), 3},
    {"ChatAnswer3", &TForm1::btn_setchatnode3, &TForm1::l_chatnode3, 0, Answer(3), 4},
    {"ChatAnswer4", &TForm1::btn_setchatnode4, &TForm1::l_chatnode4, 0, Answer(4), 5},
    {"ChatAnswer5", &TForm1::btn_setchatnode5, &TForm1::l_chatnode5, 0, Answer(5), 6},
    {"TestTrue", &TForm1::btn_testattrtruenode, &TForm1::l_testattrtruenode, 2, TrueLink, 1},
    {"TestFalse", &TForm1::btn_testattrfalsenode, &TForm1::l_testattrfalsenode, 2, FalseLink, 2},
    {"EscortTrue", &TForm1::btn_escorttrue, &TForm1::l_escorttrue, 5, TrueLink, 1},
    {"EscortFalse", &TForm1::btn_escortfalse, &TForm1::l_escortfalse, 5, FalseLink, 2},
    {"GiveExp", &TForm1::btn_giveexpnode, &TForm1::l_giveexpnode, 7, NextLink, 1},
    {"GiveCoins", &TForm1::btn_givecoinsnode, &TForm1::l_givecoinsnode, 8, NextLink, 1},
    {"GiveItem", &TForm1::btn_giveitemnode, &TForm1::l_giveitemnode, 9, NextLink, 1},
    {"TakeCoins", &TForm1::btn_takecoinsnode, &TForm1::l_takecoinsnode, 10, NextLink, 1},
    {"TakeItem", &TForm1::btn_takeitemnode, &TForm1::l_takeitemnode, 11, NextLink, 1},
    {"SetQuest", &TForm1::btn_setquestnode, &TForm1::l_setquestnode, 12, NextLink, 1},
    {"Teleport", &TForm1::btn_setteleportnode, &TForm1::l_teleportnode, 13, NextLink, 1},
    {"SetSpawn", &TForm1::btn_setspawnpointnode, &TForm1::l_spawnpointnode, 14, NextLink, 1},
    {"SendMessage", &TForm1::btn_setsendmessagenode, &TForm1::l_sendmessagenode, 15, NextLink, 1},
    {"ActivateObjective", &TForm1::btn_actobjfollowup, &TForm1::l_actobjfollowup, 16, NextLink, 1},
};

class FollowUpButton : public PagesTest, public ::testing::WithParamInterface<FollowUpCase> {
protected:
    // The number of items in the subtree of `item`, the item included.
    int SubtreeSize(const TTreeNode* item)
    {
        if (!item)
            return 0;
        int size = 0;
        const TTreeNodes& items = form().tv_manuscript->Items();
        // Counts each item whose parent chain reaches item, itself included, at a cost of the item
        // count times the tree depth.
        for (int i = 0; i < items.Count(); ++i) {
            for (const TTreeNode* up = items.Item(i); up; up = up->Parent()) {
                if (up == item) {
                    ++size;
                    break;
                }
            }
        }
        return size;
    }

    // Linear search of the form's links; returns null when no link holds the node.
    TTreeNode* ItemOf(const AChatNode* node)
    {
        for (const SChatTreeLink& link : form().GetTreeLinks()) {
            if (link.Node == node)
                return link.TreeItem;
        }
        return nullptr;
    }

    // The state that the tree is expected to be in after a rewire.
    bool AllOpenNoneSelected()
    {
        const TTreeNodes& items = form().tv_manuscript->Items();
        for (int i = 0; i < items.Count(); ++i) {
            const TTreeNode* item = items.Item(i);
            if ((item->Count() > 0 && !item->Expanded()) || item->Selected())
                return false;
        }
        return true;
    }
};

}  // namespace

// A new node on the link, numbered from the counter; the old subtree is
// gone from the tree; the page still shows the node with its old label.
TEST_P(FollowUpButton, PutsANewNodeOnItsLink)
{
    const FollowUpCase& row = GetParam();
    OpenRich();
    ClickItem(row.item);
    AChatNode& node = *form().GetCurrentNode();
    // Copied now, because the page is expected to keep this text until its node is clicked again.
    const std::string oldLabel = (form().*row.label)->Caption();
    const int itemsBefore = form().tv_manuscript->Items().Count();
    // Measured before the click, while the old follow-up still hangs on the link.
    const int oldSubtree = SubtreeSize(ItemOf(row.link(node)));

    // Every row picks Give Experience in the chooser, so all rows expect the same type and
    // caption.
    Rewire(form().*row.button, &TNodeTypeDlg::btn_giveexpnode);

    AChatNode* followUp = row.link(node);
    ASSERT_NE(followUp, nullptr);
    EXPECT_EQ(followUp->GetType(), CGiveExpNode::TypeId);
    EXPECT_EQ(followUp->GetId(), FirstNewId);
    TTreeNode* item = ItemOf(followUp);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Parent(), ItemOf(&node));
    EXPECT_EQ(item->Text(), std::to_string(row.index) + ": Give Experience <34>");
    // For ChatAnswer3 the rich tree has 17 items and the answer's chain has ten, so 17 - 10 + 1 =
    // 8 remain; an empty link removes nothing and adds one.
    EXPECT_EQ(form().tv_manuscript->Items().Count(), itemsBefore - oldSubtree + 1);
    EXPECT_TRUE(AllOpenNoneSelected());
    EXPECT_EQ(form().GetCurrentNode(), &node);
    EXPECT_EQ((form().*row.label)->Caption(), oldLabel);

    // Clicking the owner's item again refills its page, and only then does the label show the new
    // follow-up.
    User::ClickNode(form().tv_manuscript, ItemOf(&node));
    EXPECT_EQ((form().*row.label)->Caption(), "Give Experience <34>");
}

INSTANTIATE_TEST_SUITE_P(EveryButton, FollowUpButton, ::testing::ValuesIn(FollowUpCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PagesTest, ReplacingWithTheSameTypeStillMakesANewNode)
{
    OpenRich();
    ClickItem(RichGiveItem);
    // The second rewire drops the node made by the first, yet it gets FirstNewId + 1: the counter
    // does not step back.
    Rewire(form().btn_giveitemnode, &TNodeTypeDlg::btn_takecoinsnode);
    Rewire(form().btn_giveitemnode, &TNodeTypeDlg::btn_takecoinsnode);
    const AChatNode* next = NodeAt<CGiveItemNode>(RichGiveItem).GetNextNode();
    EXPECT_EQ(next->GetId(), FirstNewId + 1);
    // The new node is the next item in the tree and shows a take-coins node's defaults.
    ClickItem(RichGiveItem + 1);
    EXPECT_EQ(form().e_takecoinsamount->Text(), "0");
    EXPECT_EQ(form().l_takecoinsnode->Caption(), "n/a");
}

// Answer 3 holds the chain of the ten action nodes, ids 7 to 16.
TEST_F(PagesTest, DeleteEmptiesTheLinkAndKeepsTheAnswer)
{
    OpenRich();
    ClickItem(RichChatBox);
    // The null choice drops the ten chained items, 17 - 10 = 7, but keeps the answer text.
    Rewire(form().btn_setchatnode3, &TNodeTypeDlg::btn_nullnode);
    EXPECT_EQ(NodeAt<CChatBoxNode>(RichChatBox).GetChild(3), nullptr);
    EXPECT_STREQ(NodeAt<CChatBoxNode>(RichChatBox).GetAnswer(3).GetBuffer(), "Rewards");
    EXPECT_EQ(form().tv_manuscript->Items().Count(), 7);

    // Answers 0 to 2 fill items 1 to 6, so the trade box on answer 4 becomes item 7, and it takes
    // FirstNewId because deleting used no id.
    Rewire(form().btn_setchatnode4, &TNodeTypeDlg::btn_tradenode);
    EXPECT_EQ(NodeAt(RichChatBox + 7)->GetId(), FirstNewId);
}

// Save Node moves the chain into the chooser's store; Load Node on the
// test's false link puts it there with its ids and frees the storage node.
TEST_F(PagesTest, SaveNodeAndLoadNodeMoveASubtree)
{
    OpenRich();
    const std::vector<std::string> before = ItemTexts();
    ClickItem(RichChatBox);
    AChatNode* chain = NodeAt<CChatBoxNode>(RichChatBox).GetChild(3);
    // The very same node object goes into the store, and Load Node becomes enabled.
    Rewire(form().btn_setchatnode3, &TNodeTypeDlg::btn_savenode);
    EXPECT_EQ(NodeAt<CChatBoxNode>(RichChatBox).GetChild(3), nullptr);
    EXPECT_EQ(NodeTypeDlg->GetSavedNode(), chain);
    EXPECT_TRUE(NodeTypeDlg->btn_loadnode->Enabled());

    ClickItem(RichTest);
    Rewire(form().btn_testattrfalsenode, &TNodeTypeDlg::btn_loadnode);
    EXPECT_EQ(NodeAt<CTestNode>(RichTest).GetFalseNode(), chain);
    EXPECT_EQ(NodeTypeDlg->GetSavedNode(), nullptr);
    EXPECT_FALSE(NodeTypeDlg->btn_loadnode->Enabled());

    // Expected order: items 0 to 3, the chain head renumbered 2 in place of the storage box, the
    // rest of the chain from item 8 on, then the escort and jump items 5 and 6.
    std::vector<std::string> moved(before.begin(), before.begin() + 4);
    moved.push_back("2: Give Experience <7>");
    moved.insert(moved.end(), before.begin() + 8, before.end());
    moved.insert(moved.end(), before.begin() + 5, before.begin() + 7);
    EXPECT_EQ(ItemTexts(), moved);

    // Neither save nor load used the id counter.
    Rewire(form().btn_testattrtruenode, &TNodeTypeDlg::btn_chatnode);
    EXPECT_EQ(NodeAt<CTestNode>(RichTest).GetTrueNode()->GetId(), FirstNewId);
}

TEST_F(PagesTest, SaveNodeOnAnEmptyLinkKeepsTheChooserOpen)
{
    OpenRich();
    ClickItem(RichChatBox);
    const std::string before = Saved();
    // Answer 4 is empty, so Save Node has nothing to store and the chooser stays open, which is
    // why the script must close it.
    script.ExpectModal(NodeTypeDlg, [] {
        User::Click(NodeTypeDlg->btn_savenode);
        User::CloseBox(NodeTypeDlg);
    });
    User::Click(form().btn_setchatnode4);
    EXPECT_EQ(NodeTypeDlg->GetSavedNode(), nullptr);
    EXPECT_EQ(Saved(), before);
}

// Closing the chooser changes nothing, and the tree keeps its selection.
TEST_F(PagesTest, ClosedChooserChangesNothing)
{
    OpenRich();
    ClickItem(RichEscort);
    const std::string before = Saved();
    // Closing the box is one path; the second click tries Escape before closing.
    script.ExpectModal(NodeTypeDlg, [] { User::CloseBox(NodeTypeDlg); });
    User::Click(form().btn_escorttrue);
    EXPECT_EQ(Saved(), before);
    EXPECT_TRUE(Item(RichEscort)->Selected());

    script.ExpectModal(NodeTypeDlg, [] { User::PressEscape(NodeTypeDlg); User::CloseBox(NodeTypeDlg); });
    User::Click(form().btn_escortfalse);
    EXPECT_EQ(Saved(), before);
}

// No chooser opens: every click here is refused before it.
TEST_F(PagesTest, FollowUpButtonsNeedANodeOfTheirPage)
{
    User::ChooseTab(form().PageControl1, form().ts_giveexp);
    User::Click(form().btn_giveexpnode);

    OpenRich();
    User::Click(form().btn_giveexpnode);
    const std::string before = Saved();

    ClickItem(RichChatBox);
    // A chat box is current while the give-exp page is brought forward by hand, so the page is not
    // the current node's page.
    User::ChooseTab(form().PageControl1, form().ts_giveexp);
    User::Click(form().btn_giveexpnode);
    User::ChooseTab(form().PageControl1, form().ts_testnode);
    User::Click(form().btn_testattrtruenode);
    ClickItem(RichTest);
    User::ChooseTab(form().PageControl1, form().ts_escortnode);
    User::Click(form().btn_escortfalse);
    EXPECT_EQ(Saved(), before);
}

// A node that the link refuses (it would hold its own ancestor) goes back
// to the store when it came from there, and is freed when it was new.
TEST_F(PagesTest, ChooserTakesBackANodeThePlaceRefuses)
{
    // Local manuscript: the dialog's pointer to it is reset at the end, before it goes out of
    // scope.
    CChatManuscript manuscript;
    NodeTypeDlg->Manuscript = &manuscript;
    auto* head = new CGiveExpNode;
    auto* tail = new CGiveExpNode;
    head->SetNextNode(tail, true);

    // Save Node on head: the place receives null and freeOld false, because head moves into the
    // store.
    script.ExpectModal(NodeTypeDlg, [] { User::Click(NodeTypeDlg->btn_savenode); });
    EXPECT_TRUE(NodeTypeDlg->ChooseNode(head, [](AChatNode* chosen, bool freeOld) {
        EXPECT_FALSE(freeOld);
        return chosen == nullptr;
    }));
    ASSERT_EQ(NodeTypeDlg->GetSavedNode(), head);

    script.ExpectModal(NodeTypeDlg, [] { User::Click(NodeTypeDlg->btn_loadnode); });
    // Putting head after tail would make head its own descendant; the callback reports the refusal
    // by reading the link back, and head returns to the store.
    EXPECT_TRUE(NodeTypeDlg->ChooseNode(nullptr, [tail](AChatNode* chosen, bool freeOld) {
        tail->SetNextNode(chosen, freeOld);
        return tail->GetNextNode() == chosen;
    }));
    EXPECT_EQ(tail->GetNextNode(), nullptr);
    EXPECT_EQ(NodeTypeDlg->GetSavedNode(), head);
    EXPECT_TRUE(NodeTypeDlg->btn_loadnode->Enabled());

    script.ExpectModal(NodeTypeDlg, [] { User::Click(NodeTypeDlg->btn_chatnode); });
    // A new chat node refused by the place is freed, and the store still holds head.
    EXPECT_TRUE(NodeTypeDlg->ChooseNode(nullptr, [](AChatNode*, bool) { return false; }));
    EXPECT_EQ(NodeTypeDlg->GetSavedNode(), head);
    NodeTypeDlg->Manuscript = nullptr;
}

// A caption too long for its page is shortened in the middle on screen, so
// the id at its end stays in view; the label still holds it whole.
TEST_F(PagesTest, ALongFollowUpCaptionKeepsItsIdInView)
{
    OpenRich();
    // Shown so that the label has its real width.
    form().Widget()->show();
    ClickItem(RichSetQuest);
    const std::string questName(31, 'W');
    // Renames the set-quest node, which the take-item page shows as its follow-up.
    User::Paste(form().e_setquestname, questName);
    ClickItem(RichTakeItem);
    // Lets pending layout and paint events run before the shown text is read.
    QApplication::processEvents();

    const std::string caption = "Set Quest: " + questName + " <12>";
    EXPECT_EQ(form().l_takeitemnode->Caption(), caption);
    const std::string shown = form().l_takeitemnode->ShownText();
    EXPECT_LT(shown.size(), caption.size());
    EXPECT_EQ(shown.substr(0, 11), "Set Quest: ");
    EXPECT_EQ(shown.substr(shown.size() - 5), " <12>");
}

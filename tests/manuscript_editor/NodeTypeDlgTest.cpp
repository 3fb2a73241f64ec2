/*
 * Drives the node type chooser through the main form's Create New and Set Startnode buttons, and
 * checks what each choice leaves at the root place by reading the tree's item texts. A table pairs
 * each type button with its caption, the type number the node reports and the item text it yields.
 * The tests walk that table, then exercise Save Node and Load Node, a store in the dialog that
 * holds one subtree across runs and even across Create New. Other tests check the chooser's fixed
 * look, its tab order and its label layout. Every chooser run is scripted before the form button
 * that opens it is clicked.
 */
#include "PalaveraFixture.h"

#include "chat/NpcImages.h"
#include "rpgsystem/chat/TestNode.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

using namespace Windowing;
using namespace RpgSystem;
using Windowing::Testing::User;
using TestSupport::ByteBuilder;

namespace {

using NodeButton = TButton* TNodeTypeDlg::*;

// One table row. The button is a pointer to a dialog member, so each use reads it from the live
// dialog instance.
struct STypeRow {
    NodeButton Button;
    const char* Caption;
    // The number that GetType returns on the new root. The values are not contiguous: 0 to 3, 19,
    // 24, 40 to 49 and 60.
    int Type;
    // The expected tree text of a fresh node. The number in angle brackets is the node's id, 0
    // here because every row starts from Create New.
    const char* Item;
};

// Every row runs in the same test on one fixture. Because each row goes through Create New, its
// node always gets id 0.
const STypeRow TypeRows[] = {
    {&TNodeTypeDlg::btn_chatnode, "Chat Node", 0, "0: Chat Options <0>"},
    {&TNodeTypeDlg::btn_tradenode, "Trade Node", 1, "0: Trade Box <0>"},
    {&TNodeTypeDlg::btn_craftnode, "Craft Node", 2, "0: Craft Box <0>"},
    {&TNodeTypeDlg::btn_itemstoragenode, "Item Storage Node", 3, "0: Item Storage Box <0>"},
    {&TNodeTypeDlg::btn_testattrnode, "Default Test", 19, "0: Test (Requirement) <0>"},
    {&TNodeTypeDlg::btn_escortnode, "Escort Node", 24, "0: Escort NPC <0>"},
    {&TNodeTypeDlg::btn_giveexpnode, "Give Experience", 40, "0: Give Experience <0>"},
    {&TNodeTypeDlg::btn_givecoinsnode, "Give Coins", 41, "0: Give Coins <0>"},
    {&TNodeTypeDlg::btn_giveitemnode, "Give Item", 42, "0: Give Item <0>"},
    {&TNodeTypeDlg::btn_takecoinsnode, "Take Coins", 43, "0: Take Coins <0>"},
    {&TNodeTypeDlg::btn_takeitemnode, "Take Item", 44, "0: Take Item:  <0>"},
    {&TNodeTypeDlg::btn_setquestnode, "Set Quest State", 45, "0: Set Quest:  <0>"},
    {&TNodeTypeDlg::btn_teleport, "Teleport", 46, "0: Teleport <0>"},
    {&TNodeTypeDlg::btn_setspawn, "Set Spawnpoint", 47, "0: Set Spawnpoint <0>"},
    {&TNodeTypeDlg::btn_sendmessage, "Send Message", 48, "0: Send Message <0>"},
    {&TNodeTypeDlg::btn_actobj, "Activate Objective", 49, "0: Activate Objective <0>"},
    {&TNodeTypeDlg::btn_jumpnode, "Jump Node", 60, "0: Jump To: -1 <0>"},
};

// A root chat box (id 0) with a trade box (id 5) at answer 1.
std::string SmallTree()
{
    // Only the "Buy" entry carries a nested node, the trade box with stored id 5.
    ByteBuilder tree;
    // The loop below writes entries 2 to 5 as empty text with -1.
    tree.i32(0).i32(7).i32(0).str("Hi").str("").i32(-1).str("Buy").i32(1).i32(7).i32(5);
    for (int answer = 2; answer < 6; ++answer)
        tree.str("").i32(-1);
    // The header stores counter 6. Reading gives the two nodes 6 and 7 before their stored ids 0
    // and 5 replace them, so the next new node gets id 8.
    return NpcImages::Manuscript(7, {"small", 6, "", 0}, tree.bytes());
}

}  // namespace

TEST_F(PalaveraTest, ChooserLooksAsDescribed)
{
    TNodeTypeDlg& d = *NodeTypeDlg;
    // No default or cancel button is set. That is why Escape leaves the chooser open in the store
    // test below.
    EXPECT_EQ(d.Caption(), "Select Node Type");
    EXPECT_EQ(d.BorderStyle(), bsDialog);
    EXPECT_EQ(d.ClientWidth(), 674);
    EXPECT_EQ(d.ClientHeight(), 593);
    EXPECT_EQ(d.DefaultButton(), nullptr);
    EXPECT_EQ(d.CancelButton(), nullptr);
    EXPECT_EQ(d.btn_nullnode->Caption(), "NULL (Delete)");
    EXPECT_EQ(d.btn_savenode->Caption(), "Save Node");
    EXPECT_EQ(d.btn_loadnode->Caption(), "Load Node");
    // Load Node stays disabled while the store is empty. A Save Node that stores something enables
    // it, and a Load Node that hands the node out disables it again.
    EXPECT_FALSE(d.btn_loadnode->Enabled());
}

// Each type button makes one node of its type with the manuscript's next id.
TEST_F(PalaveraTest, EveryTypeButtonMakesItsNode)
{
    for (const STypeRow& row : TypeRows) {
        SCOPED_TRACE(row.Caption);
        // This check guards the table itself: a row whose member pointer names the wrong button
        // fails here.
        EXPECT_EQ((NodeTypeDlg->*row.Button)->Caption(), row.Caption);
        // CreateNew scripts the chooser click, then presses Create New, so each row starts a fresh
        // manuscript.
        CreateNew(row.Button);
        const AChatNode* root = form().GetManuscript()->GetRootNode();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->GetType(), row.Type);
        EXPECT_EQ(root->GetManuscript(), form().GetManuscript());
        EXPECT_EQ(ItemTexts(), std::vector<std::string>{row.Item});
        // After a type button makes its node, the dialog's SelectedNode is left null.
        EXPECT_EQ(NodeTypeDlg->SelectedNode, nullptr);
    }
    // The Default Test button makes a test node whose parameters start with the attribute-test
    // kind.
    CreateNew(&TNodeTypeDlg::btn_testattrnode);
    // Finds the node behind the first tree item. The cast holds because that button's type is 19.
    const STestParams& params = static_cast<CTestNode*>(Form1->FindChatNode(Form1->tv_manuscript->Items().Item(0)))->GetParams();
    EXPECT_EQ(params.Kind, STestParams::AttributeTest);

    // Ids count on: n, then n + 1; Delete takes none.
    SetStartNode(&TNodeTypeDlg::btn_nullnode);
    // The last Create New used id 0, and Delete takes no id. So the trade node gets 1, and the
    // craft node that replaces it gets 2.
    SetStartNode(&TNodeTypeDlg::btn_tradenode);
    SetStartNode(&TNodeTypeDlg::btn_craftnode);
    // Each Set Startnode replaces the root, so only one item remains.
    EXPECT_EQ(ItemTexts(), std::vector<std::string>{"0: Craft Box <2>"});
}

TEST_F(PalaveraTest, DeleteEmptiesThePlace)
{
    // Delete chosen in Create New leaves no root and uses no id.
    CreateNew(&TNodeTypeDlg::btn_nullnode);
    EXPECT_EQ(form().GetManuscript()->GetRootNode(), nullptr);
    // Delete on an already empty place keeps the tree empty.
    SetStartNode(&TNodeTypeDlg::btn_nullnode);
    EXPECT_TRUE(ItemTexts().empty());
    SetStartNode(&TNodeTypeDlg::btn_chatnode);
    // The chat node gets id 0 because no id has been taken since Create New.
    EXPECT_EQ(ItemTexts(), std::vector<std::string>{"0: Chat Options <0>"});
}

// The store: Save Node keeps the node at the place and empties the place;
// Load Node hands it out once; an empty place saves nothing and the dialog
// stays open; Escape does nothing; the close box changes nothing.
TEST_F(PalaveraTest, NodeStoreMovesOneSubtreeAtATime)
{
    TNodeTypeDlg& d = *NodeTypeDlg;
    // After reading, the manuscript's counter stands at 8.
    Open(SmallTree());

    // Save Node moves the whole root subtree (ids 0 and 5) into the dialog's store and leaves the
    // place empty.
    SetStartNode(&TNodeTypeDlg::btn_savenode);
    EXPECT_TRUE(ItemTexts().empty());
    ASSERT_NE(d.GetSavedNode(), nullptr);
    EXPECT_EQ(d.GetSavedNode()->GetId(), 0);
    EXPECT_TRUE(d.btn_loadnode->Enabled());
    EXPECT_EQ(d.SelectedNode, nullptr);

    // The place is now empty, so Save Node is refused and the dialog stays modal. Escape also
    // leaves it open, and only the close box ends the run.
    script.ExpectModal(NodeTypeDlg, [&d] {
        User::Click(d.btn_savenode);
        User::PressEscape(NodeTypeDlg);
        EXPECT_TRUE(d.Modal());
        User::CloseBox(NodeTypeDlg);
    });
    User::Click(form().btn_startnode);
    EXPECT_TRUE(ItemTexts().empty());
    // The refused save did not touch the store, which still holds the root with id 0.
    EXPECT_EQ(d.GetSavedNode()->GetId(), 0);

    // Reading numbered the two nodes from the stored counter 6 first.
    SetStartNode(&TNodeTypeDlg::btn_giveexpnode);
    // The new node gets 8, because reading took 6 and 7.
    EXPECT_EQ(ItemTexts(), std::vector<std::string>{"0: Give Experience <8>"});
    // Load Node puts the stored subtree back with its ids 0 and 5, replacing the give-exp root,
    // then empties the store.
    SetStartNode(&TNodeTypeDlg::btn_loadnode);
    EXPECT_EQ(ItemTexts(), (std::vector<std::string>{"0: Chat Options <0>", "2: Trade Box <5>"}));
    EXPECT_EQ(d.GetSavedNode(), nullptr);
    EXPECT_FALSE(d.btn_loadnode->Enabled());

    // A second save replaces (and frees) the first.
    SetStartNode(&TNodeTypeDlg::btn_savenode);
    // The first save took the loaded subtree. The jump node gets id 9 and is then saved over it.
    SetStartNode(&TNodeTypeDlg::btn_jumpnode);
    SetStartNode(&TNodeTypeDlg::btn_savenode);
    EXPECT_EQ(d.GetSavedNode()->GetType(), 60);
    SetStartNode(&TNodeTypeDlg::btn_loadnode);
    // A loaded node keeps the id it had when saved.
    EXPECT_EQ(ItemTexts(), std::vector<std::string>{"0: Jump To: -1 <9>"});
}

// A subtree kept across Create New joins the new manuscript: owner, ids
// kept, and the counter past them.
TEST_F(PalaveraTest, LoadNodeAfterCreateNewAdoptsTheSubtree)
{
    // Small tree ids are 0 and 5; after Save Node the root place is empty.
    Open(SmallTree());
    SetStartNode(&TNodeTypeDlg::btn_savenode);
    // Create New with Load Node makes the kept subtree the new manuscript's root.
    CreateNew(&TNodeTypeDlg::btn_loadnode);
    EXPECT_EQ(ItemTexts(), (std::vector<std::string>{"0: Chat Options <0>", "2: Trade Box <5>"}));
    // Each node of the adopted subtree must now point at the new manuscript.
    for (const SChatTreeLink& link : form().GetTreeLinks())
        EXPECT_EQ(link.Node->GetManuscript(), form().GetManuscript());

    SetStartNode(&TNodeTypeDlg::btn_savenode);
    SetStartNode(&TNodeTypeDlg::btn_chatnode);
    // The new counter moved past the kept ids 0 and 5, so the next node gets 6.
    EXPECT_EQ(ItemTexts(), std::vector<std::string>{"0: Chat Options <6>"});
}

// Save Node is refused where the place is empty, as in Create New.
TEST_F(PalaveraTest, SaveNodeInCreateNewDoesNothing)
{
    // In Create New the place is empty, so Save Node is refused and the dialog stays open. Trade
    // then makes the root with id 0, and nothing is stored.
    script.ExpectModal(NodeTypeDlg, [] {
        User::Click(NodeTypeDlg->btn_savenode);
        EXPECT_TRUE(NodeTypeDlg->Modal());
        User::Click(NodeTypeDlg->btn_tradenode);
    });
    User::Click(form().btn_clearmanu);
    EXPECT_EQ(ItemTexts(), std::vector<std::string>{"0: Trade Box <0>"});
    EXPECT_EQ(NodeTypeDlg->GetSavedNode(), nullptr);
}

TEST_F(PalaveraTest, ChooserTabOrderFollowsTheForm)
{
    TNodeTypeDlg& d = *NodeTypeDlg;
    // The expected tab sequence of the twenty buttons, which is not their table order.
    const std::vector<TControl*> expected = {
        d.btn_nullnode,   d.btn_chatnode,     d.btn_tradenode,     d.btn_testattrnode,  d.btn_giveexpnode,
        d.btn_givecoinsnode, d.btn_giveitemnode, d.btn_takecoinsnode, d.btn_takeitemnode, d.btn_setquestnode,
        d.btn_savenode,   d.btn_loadnode,     d.btn_teleport,      d.btn_setspawn,      d.btn_sendmessage,
        d.btn_jumpnode,   d.btn_escortnode,   d.btn_actobj,        d.btn_craftnode,     d.btn_itemstoragenode,
    };
    // FocusOrder follows the focus chain once around the form and keeps only these buttons.
    EXPECT_EQ(FocusOrder(d, expected), Widgets(expected));
}

// Each description wraps within its column and stays clear of the others.
TEST_F(PalaveraTest, ChooserDescriptionsFitBesideTheirButtons)
{
    // The chooser holds exactly 18 labels.
    const QList<QLabel*> labels = NodeTypeDlg->Widget()->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 18);
    const QRect client(0, 0, NodeTypeDlg->ClientWidth(), NodeTypeDlg->ClientHeight());
    // Each label must lie inside the client area, be wider than 200 pixels and overlap no other
    // label. Each pair is checked both ways.
    for (const QLabel* label : labels) {
        const QRect box = label->geometry();
        EXPECT_TRUE(client.contains(box)) << label->text().toStdString();
        EXPECT_GT(box.width(), 200);
        for (const QLabel* other : labels) {
            if (other != label) {
                EXPECT_FALSE(box.intersects(other->geometry())) << label->text().toStdString();
            }
        }
    }
}

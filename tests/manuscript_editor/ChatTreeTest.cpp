/*
 * Checks how the manuscript tree shows chat nodes: the caption built for each node type, the
 * pre-order layout of a rich manuscript, the answer number in front of each item and the limit on
 * how deep a long chain opens. Manuscripts are built as bytes with NpcImages and ByteBuilder and
 * then opened. Single nodes are made by Node and TestNode without any manuscript.
 */
#include "PalaveraFixture.h"

#include "chat/NpcImages.h"
#include "rpgsystem/chat/ChatManuscript.h"
#include "rpgsystem/chat/ItemNode.h"
#include "rpgsystem/chat/JumpNode.h"
#include "rpgsystem/chat/SetQuestStateNode.h"
#include "rpgsystem/chat/TakeItemNode.h"
#include "rpgsystem/chat/TestNode.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <memory>
#include <set>

using namespace Windowing;
using namespace RpgSystem;
using Windowing::Testing::User;
using TestSupport::ByteBuilder;

namespace {

// Ids(3) gives {0, 1, 2}.
std::vector<int> Ids(int count)
{
    std::vector<int> ids;
    for (int id = 0; id < count; ++id)
        ids.push_back(id);
    return ids;
}

std::string RichManuscript()
{
    NpcImages::SRichValues values;
    values.Ids = Ids(NpcImages::RichNodeCount);
    return NpcImages::Manuscript(7, {"innkeeper", 17, "shop", 3}, NpcImages::RichTree(7, values));
}

// A parent precedes its children, and each item starts with its answer number, which is 0 for the
// root.
const std::vector<std::string> RichItems = {
    "0: Chat Options <0>",
    "1: Trade Box <1>",
    "2: Test (Quest: quest1) <2>",
    "1: Craft Box <3>",
    "2: Item Storage Box <4>",
    "3: Escort NPC <5>",
    "1: Jump To: 10 <6>",
    "4: Give Experience <7>",
    "1: Give Coins <8>",
    "1: Give Item <9>",
    "1: Take Coins <10>",
    "1: Take Item: shield <11>",
    "1: Set Quest: quest1 <12>",
    "1: Teleport <13>",
    "1: Set Spawnpoint <14>",
    "1: Send Message <15>",
    "1: Activate Objective <16>",
};

// A chat box whose only follow-ups hang at answers 2 and 5.
std::string GappedManuscript()
{
    ByteBuilder tree;
    // Root chat box with id 0 and text Hello; each answer string is followed by its follow-up, or
    // -1 for none. Answer c carries a type-1 node with id 1.
    tree.i32(0).i32(7).i32(0).str("Hello");
    tree.str("a").i32(-1).str("b").i32(-1);
    tree.str("c").i32(1).i32(7).i32(1);
    tree.str("d").i32(-1).str("e").i32(-1);
    tree.str("f").i32(40).i32(7).i32(50).i32(7).i32(2).i32(-1);
    return NpcImages::Manuscript(7, {"gaps", 3, "", 0}, tree.bytes());
}

// A node of a type that no part of the system makes.
class CStrangeNode : public AChatNode {
public:
    // 99 is not one of the types the caption table names, so its caption falls back to INVALID.
    int GetType() const override { return 99; }

protected:
    // Empty, because this node is only ever captioned, never read or written.
    void ReadFields(Basic::CBinFile&, int) override {}
    void WriteFields(Basic::CBinFile&, int) const override {}
};

std::unique_ptr<AChatNode> Node(int type, int id)
{
    // CreateNode is not asked for type 99; that node is built directly.
    std::unique_ptr<AChatNode> node(type == 99 ? new CStrangeNode : AChatNode::CreateNode(type, nullptr));
    // Without a manuscript the id is set directly, so captions can show any value, including
    // negative ids and INT_MAX.
    node->SetManuscript(nullptr, id);
    return node;
}

std::unique_ptr<AChatNode> TestNode(int kind, const char* text, int id)
{
    auto node = Node(CTestNode::TypeId, id);
    STestParams& params = static_cast<CTestNode&>(*node).GetParams();
    params.Kind = kind;
    // snprintf cuts the text to fit StringParam and always ends it with a zero.
    std::snprintf(params.StringParam, sizeof params.StringParam, "%s", text);
    return node;
}

}  // namespace

TEST_F(PalaveraTest, NodeCaptionsNameTheKindAndTheId)
{
    auto jump = Node(CJumpNode::TypeId, 8);
    static_cast<CJumpNode&>(*jump).SetTarget(-3);
    auto takeItem = Node(CTakeItemNode::TypeId, 4);
    static_cast<CTakeItemNode&>(*takeItem).SetItemName("shield");
    auto setQuest = Node(CSetQuestStateNode::TypeId, 5);
    static_cast<CSetQuestStateNode&>(*setQuest).SetQuestName("q1");
    // Type 42 gives "Give Item" and shows no item name, while take item shows its name.
    auto giveItem = Node(42, 6);
    static_cast<AItemNode&>(*giveItem).SetItemName("sword");

    const std::pair<std::unique_ptr<AChatNode>, std::string> rows[] = {
        {Node(0, 0), "Chat Options <0>"},
        {Node(1, 1), "Trade Box <1>"},
        {Node(2, -2), "Craft Box <-2>"},
        {Node(3, 3), "Item Storage Box <3>"},
        {TestNode(0, "x", 5), "Test (Requirement) <5>"},
        {TestNode(1, "q1", 5), "Test (Quest: q1) <5>"},
        {TestNode(2, "q2", 5), "Test (Q Objective: q2) <5>"},
        {TestNode(3, "axe", 5), "Test (Item: axe) <5>"},
        {TestNode(4, "x", 5), "Test (Coins) <5>"},
        {TestNode(9, "x", 7), "Test () <7>"},
        {Node(24, 9), "Escort NPC <9>"},
        {Node(40, 10), "Give Experience <10>"},
        {Node(41, 12), "Give Coins <12>"},
        {std::move(giveItem), "Give Item <6>"},
        {Node(43, 13), "Take Coins <13>"},
        {std::move(takeItem), "Take Item: shield <4>"},
        {std::move(setQuest), "Set Quest: q1 <5>"},
        {Node(46, 14), "Teleport <14>"},
        {Node(47, 15), "Set Spawnpoint <15>"},
        {Node(48, 16), "Send Message <16>"},
        {Node(49, 2147483647), "Activate Objective <2147483647>"},
        {std::move(jump), "Jump To: -3 <8>"},
        {Node(99, 1), "INVALID <1>"},
    };
    // Each row pairs a node with the caption it must get.
    for (const auto& [node, caption] : rows)
        EXPECT_EQ(form().GetNodeCaption(node.get()), caption);
    EXPECT_EQ(form().GetNodeCaption(nullptr), "n/a");
}

TEST_F(PalaveraTest, TreeShowsEveryNodeInPreOrderAndMapsItBack)
{
    Open(RichManuscript());
    EXPECT_EQ(ItemTexts(), RichItems);

    const TTreeNodes& items = form().tv_manuscript->Items();
    std::set<AChatNode*> nodes;
    for (int i = 0; i < items.Count(); ++i) {
        AChatNode* node = form().FindChatNode(items.Item(i));
        ASSERT_NE(node, nullptr);
        const std::string& text = RichItems[i];
        // Rebuilds each item's text from its answer prefix and the caption of the node
        // FindChatNode returns, so items and nodes map onto each other.
        EXPECT_EQ(text, text.substr(0, text.find(": ") + 2) + form().GetNodeCaption(node));
        // Items with children are open and leaves are closed.
        EXPECT_EQ(items.Item(i)->Expanded(), items.Item(i)->Count() > 0);
        nodes.insert(node);
    }
    // As many distinct nodes as items, so no two items map to the same node.
    EXPECT_EQ(nodes.size(), RichItems.size());
    EXPECT_EQ(form().GetTreeLinks().size(), RichItems.size());
    // Item 6, the jump, hangs under item 5, the escort.
    EXPECT_EQ(items.Item(6)->Parent(), items.Item(5));
    EXPECT_EQ(form().FindChatNode(nullptr), nullptr);
    // Opening a manuscript selects no item.
    EXPECT_EQ(form().GetSelectedTreeItem(), nullptr);
}

TEST_F(PalaveraTest, ItemsAreNumberedByTheirAnswer)
{
    Open(GappedManuscript());
    // Answers 2 and 5 show as 3 and 6: the number is the answer index plus one, and empty answers
    // leave gaps.
    EXPECT_EQ(ItemTexts(), (std::vector<std::string>{"0: Chat Options <0>", "3: Trade Box <1>",
                                                     "6: Give Experience <2>"}));
}

TEST_F(PalaveraTest, ManuscriptWithoutRootShowsNoItem)
{
    // A tree that is only -1 has no root, so there are no items and no links.
    Open(NpcImages::Manuscript(7, {}, ByteBuilder().i32(-1).bytes()));
    EXPECT_TRUE(ItemTexts().empty());
    EXPECT_TRUE(form().GetTreeLinks().empty());
}

// The tree opens down to its depth limit, and no deeper.
TEST_F(PalaveraTest, DeepChainOpensInAShownWindow)
{
    constexpr int Levels = 100000;
    // The window is shown before opening so Qt lays the tree out while it fills; processEvents
    // lets pending layout and paint work run.
    form().Widget()->show();
    Open(NpcImages::Manuscript(7, {"deep", Levels, "", 0}, NpcImages::DeepChain(Levels)));
    QApplication::processEvents();

    const TTreeNodes& items = form().tv_manuscript->Items();
    ASSERT_EQ(items.Count(), Levels);
    // All 100000 items exist, but opening stops at OpenLevels.
    EXPECT_TRUE(items.Item(TTreeView::OpenLevels - 1)->Expanded());
    EXPECT_FALSE(items.Item(TTreeView::OpenLevels)->Expanded());
    // Each chat box hangs at answer 0 of the one above, so every item shows "1:" and the last has
    // id 99999.
    EXPECT_EQ(items.Item(Levels - 1)->Text(), "1: Chat Options <99999>");

    // The deepest item a person can reach.
    TTreeNode* deepest = items.Item(TTreeView::OpenLevels);
    // Item OpenLevels can be clicked because its parent is open, though the item itself stays
    // closed.
    User::ClickNode(form().tv_manuscript, deepest);
    EXPECT_EQ(form().GetCurrentNode(), form().FindChatNode(deepest));
    // In this chain the item index and the node id agree.
    EXPECT_EQ(form().GetCurrentNode()->GetId(), TTreeView::OpenLevels);
    QApplication::processEvents();

    // Closing the type dialog after Clear leaves an empty manuscript, and all 100000 items are
    // removed.
    script.ExpectModal(NodeTypeDlg, [] { User::CloseBox(NodeTypeDlg); });
    User::Click(form().btn_clearmanu);
    EXPECT_EQ(items.Count(), 0);
    QApplication::processEvents();
}

// A click on the top line and `*`, which opens every line below it, by real
// mouse and key.
TEST_F(PalaveraTest, StarOnTheTopLineOfADeepChainOpensNoDeeper)
{
    constexpr int Levels = 100000;
    form().Widget()->show();
    Open(NpcImages::Manuscript(7, {"deep", Levels, "", 0}, NpcImages::DeepChain(Levels)));
    QApplication::processEvents();
    auto& tree = form().tv_manuscript->WidgetAs<QTreeWidget>();
    const TTreeNodes& items = form().tv_manuscript->Items();
    // The click lands at the centre of the first item's rectangle in viewport coordinates, where a
    // mouse would press.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree.visualItemRect(&items.GetFirstNode()->QtItem()).center());
    ASSERT_EQ(form().GetCurrentNode(), form().GetManuscript()->GetRootNode());

    // In a QTreeWidget the asterisk key expands everything under the current item; the depth limit
    // must still hold.
    QTest::keyClick(&tree, Qt::Key_Asterisk);
    QApplication::processEvents();
    EXPECT_TRUE(items.Item(TTreeView::OpenLevels - 1)->Expanded());
    EXPECT_FALSE(items.Item(TTreeView::OpenLevels)->Expanded());
}

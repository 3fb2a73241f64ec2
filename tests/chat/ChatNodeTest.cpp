/*
 * Tests chat nodes one at a time. It covers which type ids the factory turns into which classes
 * and how it numbers them, and the bytes each kind writes with its defaults. It also covers how
 * fixed-width text fields are cut, the bounds on chat box answers, which node FindNode returns
 * when ids repeat, and when link setters free or refuse nodes. Counted wraps a node class and
 * tracks how many of its instances are alive, so the tests can see exactly which nodes a setter
 * freed.
 */
#include "rpgsystem/chat/ActivateObjectiveNode.h"
#include "rpgsystem/chat/ChatBoxNode.h"
#include "rpgsystem/chat/ChatManuscript.h"
#include "rpgsystem/chat/CraftNode.h"
#include "rpgsystem/chat/GiveExpNode.h"
#include "rpgsystem/chat/GiveItemNode.h"
#include "rpgsystem/chat/JumpNode.h"
#include "rpgsystem/chat/SendMessageNode.h"
#include "rpgsystem/chat/SetQuestStateNode.h"
#include "rpgsystem/chat/StorageNode.h"
#include "rpgsystem/chat/TakeItemNode.h"
#include "rpgsystem/chat/TestNode.h"
#include "rpgsystem/chat/TradeNode.h"

#include "ChatFiles.h"
#include "support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace RpgSystem;
using TestSupport::ByteBuilder;

namespace {

// Counts the nodes of its kind that are alive, to see what a setter frees.
template <typename Node>
struct Counted : Node {
    Counted() { ++Alive; }
    ~Counted() override { --Alive; }
    // One counter per wrapped class, shared by every test in the process, so exact counts assume
    // that earlier tests freed all their nodes.
    static inline int Alive = 0;
};

using CountedStep = Counted<CGiveExpNode>;

}  // namespace

TEST(ChatNodeFactory, TypeIdsNameTheNodeClasses)
{
    struct Case {
        int type;
        int madeType;  // -1: no node
    } cases[] = {
        {-7, -1}, {-1, -1}, {0, 0},   {1, 1},   {2, 2},   {3, 3},   {4, -1},  {5, -1},  {18, -1},
        {19, 19}, {20, 19}, {21, 19}, {22, 19}, {23, 19}, {24, 24}, {25, -1}, {39, -1}, {40, 40},
        {41, 41}, {42, 42}, {43, 43}, {44, 44}, {45, 45}, {46, 46}, {47, 47}, {48, 48}, {49, 49},
        {50, -1}, {59, -1}, {60, 60}, {61, -1},
    };
    CChatManuscript manuscript;
    // Only nodes that are actually made take an id, so the ids stay consecutive across the gaps.
    int nextId = 0;
    for (const Case& c : cases) {
        std::unique_ptr<AChatNode> node(AChatNode::CreateNode(c.type, &manuscript));
        if (c.madeType == -1) {
            EXPECT_EQ(node, nullptr) << c.type;
            continue;
        }
        ASSERT_NE(node, nullptr) << c.type;
        EXPECT_EQ(node->GetType(), c.madeType);
        EXPECT_EQ(node->GetId(), nextId++);
        EXPECT_EQ(node->GetManuscript(), &manuscript);
    }
    EXPECT_EQ(manuscript.NextNodeId(), nextId);

    // A node made without a manuscript has no owner and takes id -1.
    std::unique_ptr<AChatNode> loose(AChatNode::CreateNode(0, nullptr));
    EXPECT_EQ(loose->GetManuscript(), nullptr);
    EXPECT_EQ(loose->GetId(), -1);
}

// Every kind as it is made, with id 3 and empty links: the defaults and
// the layout of each record.
TEST(ChatNodeRecord, NewNodesAreWrittenWithTheirDefaults)
{
    // Tail of an action node: version 7, id 3 and no next node. The boolean tail has two empty
    // links instead of one.
    auto action = [](ByteBuilder own) { return own.i32(7).i32(3).i32(-1).bytes(); };
    auto boolean = [](ByteBuilder own) { return own.i32(7).i32(3).i32(-1).i32(-1).bytes(); };
    ByteBuilder chatBox;
    // Chat box base: version, id and empty text, followed by six empty answers with no child each.
    chatBox.i32(7).i32(3).str("");
    for (int i = 0; i < 6; ++i)
        chatBox.str("").i32(-1);
    const struct Case {
        int type;
        std::string bytes;
    } cases[] = {
        {0, chatBox.bytes()},
        {1, ByteBuilder().i32(7).i32(3).bytes()},
        {2, ByteBuilder().i32(7).i32(3).bytes()},
        {3, ByteBuilder().i32(7).i32(3).bytes()},
        {19, boolean(ByteBuilder().i32(7).i32(0).i32(0).i32(0).text("", 64))},
        {24, boolean(ByteBuilder().i32(7).i32(0).i32(0).i32(0).i32(0).i32(300))},
        {40, action(ByteBuilder().i32(7).i32(0))},
        {41, action(ByteBuilder().i32(7).i32(0).i32(0))},
        {42, action(ByteBuilder().i32(7).name(""))},
        {43, action(ByteBuilder().i32(7).i32(0).i32(0))},
        {44, action(ByteBuilder().i32(7).name(""))},
        {45, action(ByteBuilder().i32(7).name("").i32(1))},
        {46, action(ByteBuilder().i32(7).i32(0).i32(0))},
        {47, action(ByteBuilder().i32(7))},
        {48, action(ByteBuilder().i32(7).text("", 96))},
        {49, action(ByteBuilder().i32(7).name("").i32(0).i32(0))},
        {60, ByteBuilder().i32(7).i32(3).i32(-1).bytes()},
    };
    // The 60 bytes are 4 for the version, 4 for the id and 4 for the empty text, plus 6 × 8 for
    // the answers and their links.
    ASSERT_EQ(chatBox.size(), 60u);
    for (const Case& c : cases) {
        CChatManuscript manuscript;
        for (int i = 0; i < 3; ++i)
            manuscript.NextNodeId();
        std::unique_ptr<AChatNode> node(AChatNode::CreateNode(c.type, &manuscript));
        EXPECT_EQ(ChatFiles::Written([&](Basic::CBinFile& file) { return node->WriteToFile(file); }), c.bytes)
            << c.type;
    }
}

TEST(ChatNodeValues, FixedTextFieldsAreCutAndNullIsIgnored)
{
    CGiveItemNode give;
    CTakeItemNode take;
    CSetQuestStateNode quest;
    CActivateObjectiveNode objective;
    CSendMessageNode message;
    CChatManuscript manuscript;
    const struct Field {
        std::function<void(const char*)> set;
        std::function<const char*()> get;
        std::size_t width;
    } fields[] = {
        {[&](const char* t) { give.SetItemName(t); }, [&] { return give.GetItemName(); }, 32},
        {[&](const char* t) { take.SetItemName(t); }, [&] { return take.GetItemName(); }, 32},
        {[&](const char* t) { quest.SetQuestName(t); }, [&] { return quest.GetQuestName(); }, 32},
        {[&](const char* t) { objective.SetQuestName(t); }, [&] { return objective.GetQuestName(); }, 32},
        {[&](const char* t) { message.SetMessage(t); }, [&] { return message.GetMessage(); }, 96},
        {[&](const char* t) { manuscript.SetName(t); }, [&] { return manuscript.GetName(); }, 32},
        {[&](const char* t) { manuscript.SetShopName(t); }, [&] { return manuscript.GetShopName(); }, 32},
    };
    for (const Field& field : fields) {
        // width - 1 characters fit, one place being kept for the terminator; for example, a width
        // of 32 keeps 31.
        const std::string fits(field.width - 1, 'f');
        field.set(fits.c_str());
        EXPECT_EQ(field.get(), fits);
        field.set(nullptr);
        EXPECT_EQ(field.get(), fits);
        field.set(std::string(field.width + 24, 'x').c_str());
        // A null text changes nothing, and longer text is cut to width - 1 characters.
        EXPECT_EQ(field.get(), std::string(field.width - 1, 'x'));
    }
}

TEST(ChatNodeValues, AnswerIndexesOutsideTheSixAreIgnored)
{
    CChatBoxNode box;
    box.SetAnswer(0, "first");
    box.SetAnswer(6, "ignored");
    box.SetAnswer(-1, "ignored");
    // Reading an index outside 0 to 5 returns answer 0, and writing one is ignored.
    EXPECT_STREQ(box.GetAnswer(6).GetBuffer(), "first");
    EXPECT_STREQ(box.GetAnswer(-1).GetBuffer(), "first");
    EXPECT_STREQ(box.GetAnswer(5).GetBuffer(), "");

    auto* step = new CountedStep;
    box.SetChild(-1, step, true);
    box.SetChild(6, step, true);
    EXPECT_EQ(box.GetChild(6), nullptr);
    EXPECT_EQ(box.GetChild(-1), nullptr);
    // The out-of-range SetChild calls store nothing and do not free step, even though ownership
    // was offered.
    EXPECT_EQ(CountedStep::Alive, 1);
    box.SetChild(5, step, true);
    EXPECT_EQ(box.GetChild(5), step);
}

TEST(ChatNodeSearch, FindsTheFirstNodeInSearchOrder)
{
    auto numbered = [](AChatNode* node, int id) {
        node->SetManuscript(nullptr, id);
        return node;
    };
    // Ids repeat on purpose: 12 on exp and on storage, 20 on craft and on trade. Jump's target 3
    // is not the id of any node.
    CTestNode test;
    numbered(&test, 1);
    auto* exp = static_cast<CGiveExpNode*>(numbered(new CGiveExpNode, 12));
    auto* jump = static_cast<CJumpNode*>(numbered(new CJumpNode, 2));
    jump->SetTarget(3);
    exp->SetNextNode(jump, true);
    test.SetTrueNode(exp, true);
    auto* box = static_cast<CChatBoxNode*>(numbered(new CChatBoxNode, 7));
    AChatNode* storage = numbered(new CStorageNode, 12);
    AChatNode* trade = numbered(new CTradeNode, 20);
    box->SetChild(4, numbered(new CCraftNode, 20), true);
    box->SetChild(2, trade, true);
    box->SetChild(1, storage, true);
    test.SetFalseNode(box, true);

    const struct Case {
        int id;
        AChatNode* found;
    } cases[] = {
        {1, &test}, {12, storage}, {20, trade}, {2, jump}, {3, nullptr}, {-1, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(test.FindNode(c.id), c.found) << c.id;
}

TEST(ChatNodeOwnership, ReplacedFollowUpsAreFreedOnlyWhenAsked)
{
    {
        CGiveExpNode head;
        auto* step = new CountedStep;
        step->SetNextNode(new CountedStep, true);
        head.SetNextNode(step, true);
        ASSERT_EQ(CountedStep::Alive, 2);

        auto* replacement = new CountedStep;
        // Replacing a follow-up with ownership frees it together with the node it holds, so three
        // live nodes drop to one.
        head.SetNextNode(replacement, true);
        EXPECT_EQ(CountedStep::Alive, 1);
        // With false, the dropped replacement is not freed, so the test deletes it itself.
        head.SetNextNode(nullptr, false);
        EXPECT_EQ(CountedStep::Alive, 1);
        delete replacement;
    }
    EXPECT_EQ(CountedStep::Alive, 0);
}

// a -> b -> c, with every setter that could break the single ownership.
TEST(ChatNodeOwnership, LinksThatWouldBreakOwnershipAreRefused)
{
    auto* a = new CountedStep;
    auto* b = new CountedStep;
    auto* c = new CountedStep;
    a->SetNextNode(b, true);
    b->SetNextNode(c, true);
    CChatManuscript manuscript;
    manuscript.SetRootNode(a, true);

    a->SetNextNode(b, true);  // the node it already holds
    c->SetNextNode(a, true);  // its own ancestor
    b->SetNextNode(b, true);  // itself
    a->SetNextNode(c, true);  // a node of the subtree being freed
    // Setting the root it already holds, or a node inside its own tree, must free nothing.
    manuscript.SetRootNode(a, true);
    manuscript.SetRootNode(c, true);

    EXPECT_EQ(manuscript.GetRootNode(), a);
    EXPECT_EQ(a->GetNextNode(), b);
    EXPECT_EQ(b->GetNextNode(), c);
    EXPECT_EQ(c->GetNextNode(), nullptr);
    // None of the refused links freed a node, and the chain is unchanged.
    EXPECT_EQ(CountedStep::Alive, 3);

    CTestNode test;
    // Self-links are refused on nodes outside any manuscript as well, for both branches of a test
    // node and for chat box children.
    test.SetTrueNode(&test, true);
    test.SetFalseNode(&test, true);
    CChatBoxNode box;
    box.SetChild(0, &box, true);
    EXPECT_EQ(test.GetTrueNode(), nullptr);
    EXPECT_EQ(test.GetFalseNode(), nullptr);
    EXPECT_EQ(box.GetChild(0), nullptr);
}

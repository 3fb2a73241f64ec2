/*
 * Tests reading and writing chat manuscripts through real files, with NpcImages supplying the
 * expected byte images. A rich tree built with the setters must save to the golden image. Every
 * pair of manuscript version and node part version from 1 to 7 must load and then save in the
 * version 7 form. Cut, odd and hostile files must fail or load as listed, and a chain 100000 deep
 * must load, save and be searched. LoadFile and SaveFile must report their outcomes, and
 * AdoptNodes must move nodes to a new owner while keeping their ids.
 */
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

#include "ChatFiles.h"
#include "NpcImages.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

using namespace RpgSystem;
using ChatFiles::Load;
using ChatFiles::Saved;
using NpcImages::SManuscriptValues;
using NpcImages::SRichValues;
using TestSupport::ByteBuilder;

namespace {

template <typename Node>
Node* Make(CChatManuscript& manuscript)
{
    // Going through the factory gives the node its owner and the next id from the manuscript's
    // counter, so ids follow the order of the Make calls. The cast relies on the factory making
    // exactly Node for Node::TypeId.
    return static_cast<Node*>(AChatNode::CreateNode(Node::TypeId, &manuscript));
}

template <typename Action>
Action* Then(AActionNode* previous, Action* next)
{
    // The previous node takes ownership of next. Returning next lets a chain of steps be built one
    // call after another.
    previous->SetNextNode(next, true);
    return next;
}

// The rich tree built through the setters, its nodes made in reading order.
void BuildRichManuscript(CChatManuscript& m)
{
    m.SetName("innkeeper");
    m.SetShopName("general goods");
    m.SetPortrait(12);
    // The root gets answers 0 to 3 and 5, each of which except 5 leads to a subtree. Answer 4
    // stays empty.
    auto* root = Make<CChatBoxNode>(m);
    root->SetText("Welcome, traveller.");
    root->SetAnswer(0, "Trade");
    root->SetChild(0, Make<CTradeNode>(m), true);

    root->SetAnswer(1, "Quest?");
    auto* test = Make<CTestNode>(m);
    test->GetParams() = {STestParams::QuestStateTest, 2, 3, "quest1"};
    test->SetTrueNode(Make<CCraftNode>(m), true);
    test->SetFalseNode(Make<CStorageNode>(m), true);
    root->SetChild(1, test, true);

    root->SetAnswer(2, "Escort me");
    auto* escort = Make<CEscortNode>(m);
    escort->SetArea(1, 2, 3, 4);
    escort->SetTimeout(60);
    auto* jump = Make<CJumpNode>(m);
    jump->SetTarget(NpcImages::RichJumpTarget);
    escort->SetTrueNode(jump, true);
    root->SetChild(2, escort, true);

    root->SetAnswer(3, "Rewards");
    auto* exp = Make<CGiveExpNode>(m);
    exp->SetAmount(100);
    root->SetChild(3, exp, true);
    auto* giveCoins = Then(exp, Make<CGiveCoinsNode>(m));
    giveCoins->SetAmount(5);
    giveCoins->SetCoinType(1);
    Then(giveCoins, Make<CGiveItemNode>(m))->SetItemName("sword");
    // giveCoins already leads to the give-item node, so the take-coins node is chained after that
    // one.
    auto* takeCoins = Then(static_cast<AActionNode*>(giveCoins->GetNextNode()), Make<CTakeCoinsNode>(m));
    takeCoins->SetAmount(7);
    takeCoins->SetCoinType(2);
    auto* takeItem = Then(takeCoins, Make<CTakeItemNode>(m));
    takeItem->SetItemName("shield");
    auto* quest = Then(takeItem, Make<CSetQuestStateNode>(m));
    quest->SetQuestName("quest1");
    quest->SetState(2);
    auto* teleport = Then(quest, Make<CTeleportNode>(m));
    teleport->SetX(10);
    teleport->SetY(-20);
    auto* spawn = Then(teleport, Make<CSetSpawnNode>(m));
    Then(spawn, Make<CSendMessageNode>(m))->SetMessage("Well met");
    // spawn now leads to the send-message node, so the objective node is chained after it.
    auto* objective = Then(static_cast<AActionNode*>(spawn->GetNextNode()), Make<CActivateObjectiveNode>(m));
    objective->SetQuestName("quest1");
    objective->SetObjective(3);
    objective->SetAction(1);

    root->SetAnswer(5, "Bye");
    // The root is set only after the whole tree is linked.
    m.SetRootNode(root, true);
}

std::vector<int> Ids(int first, int step)
{
    // One id per node of the rich tree, each step apart; for example, Ids(100, 3) gives 100, 103,
    // 106 and so on.
    std::vector<int> ids;
    for (int i = 0; i < NpcImages::RichNodeCount; ++i)
        ids.push_back(first + i * step);
    return ids;
}

// Header values shared by every RichFile: the stored counter is 500 and the portrait is 12.
const SManuscriptValues Stored{"innkeeper", 500, "general goods", 12};

std::string RichFile(int version, int partVersion)
{
    // The file stores ids 100, 103 and so on, which no fresh counter would produce, so stored ids
    // can be told apart from assigned ones.
    return NpcImages::Manuscript(version, Stored, NpcImages::RichTree(partVersion, {Ids(100, 3)}));
}

}  // namespace

TEST(ChatManuscriptFile, WritesTheGoldenImage)
{
    CChatManuscript rich;
    BuildRichManuscript(rich);
    const SManuscriptValues values{"innkeeper", NpcImages::RichNodeCount, "general goods", 12};
    // Ids(0, 1) because a fresh manuscript numbers nodes 0, 1 and so on in the order of the Make
    // calls, and its counter ends at the node count.
    EXPECT_EQ(Saved(rich), NpcImages::Manuscript(7, values, NpcImages::RichTree(7, {Ids(0, 1)})));

    CChatManuscript empty;
    const std::string emptyImage = Saved(empty);
    // A manuscript with no root writes -1 in place of a tree, and its image is 80 bytes long.
    EXPECT_EQ(emptyImage, NpcImages::Manuscript(7, {"", 0, "", 0}, ByteBuilder().i32(-1).bytes()));
    EXPECT_EQ(emptyImage.size(), 80u);
}

// Every manuscript version with every node part version; saving converts
// to the current form.
class ChatManuscriptVersions : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ChatManuscriptVersions, ReadsAndConvertsEveryVersion)
{
    const auto [version, partVersion] = GetParam();
    CChatManuscript manuscript;
    ASSERT_TRUE(Load(manuscript, RichFile(version, partVersion)));

    // Without stored ids the nodes keep the counter values they were made with.
    const int firstCounter = version >= 5 ? Stored.Counter : 0;
    // Node parts from version 5 on keep their stored ids 100, 103 and so on. Older parts get
    // counter values starting from firstCounter.
    SRichValues read{partVersion >= 5 ? Ids(100, 3) : Ids(firstCounter, 1)};
    // Before part version 6 the escort timeout comes out as 300 and the objective action as 0.
    read.Timeout = partVersion >= 6 ? 60 : 300;
    read.Action = partVersion >= 6 ? 1 : 0;
    // One counter value is used per node made while reading; for example, version 5 gives 500 plus
    // the node count. The shop name is kept only from version 7 on and the portrait from version 3
    // on.
    const SManuscriptValues converted{Stored.Name, firstCounter + NpcImages::RichNodeCount,
                                      version >= 7 ? Stored.ShopName : "", version >= 3 ? Stored.Portrait : 0};
    EXPECT_EQ(Saved(manuscript), NpcImages::Manuscript(7, converted, NpcImages::RichTree(7, read)));
}

INSTANTIATE_TEST_SUITE_P(AllVersions, ChatManuscriptVersions,
                         testing::Combine(testing::Range(1, 8), testing::Range(1, 8)));

TEST(ChatManuscriptFile, OlderTestFormsAreReadAndSavedInTheCurrentForm)
{
    const struct Case {
        int type;
        std::string ownPart;
        STestParams params;
    } cases[] = {
        {20, ByteBuilder().i32(3).i32(5).i32(6).bytes(), {STestParams::AttributeTest, 5, 6, ""}},
        {21, ByteBuilder().i32(3).name("q21").i32(2).bytes(), {STestParams::QuestStateTest, 2, 0, "q21"}},
        {22, ByteBuilder().i32(3).name("itm").bytes(), {STestParams::ItemTest, 0, 0, "itm"}},
        {23, ByteBuilder().i32(3).i32(50).i32(2).bytes(), {STestParams::CoinTest, 50, 2, ""}},
    };
    // The shared tail of a boolean node: part version 7, id 9, then no true node and no false
    // node.
    const std::string booleanPart = ByteBuilder().i32(7).i32(9).i32(-1).i32(-1).bytes();
    for (const Case& c : cases) {
        CChatManuscript manuscript;
        const std::string tree = ByteBuilder().i32(c.type).raw(c.ownPart).raw(booleanPart).bytes();
        // The stored counter is 4, and reading makes one node.
        ASSERT_TRUE(Load(manuscript, NpcImages::Manuscript(7, {"t", 4}, tree)));
        auto* test = static_cast<CTestNode*>(manuscript.GetRootNode());
        ASSERT_EQ(test->GetType(), CTestNode::TypeId);
        EXPECT_EQ(test->GetParams().Kind, c.params.Kind) << c.type;
        EXPECT_EQ(test->GetParams().MainParam, c.params.MainParam) << c.type;
        EXPECT_EQ(test->GetParams().SecondaryParam, c.params.SecondaryParam) << c.type;
        EXPECT_STREQ(test->GetParams().StringParam, c.params.StringParam) << c.type;

        // The current form is type 19 with part version 7, kind, two parameters, the text padded
        // to 64 bytes, and the same boolean tail.
        const std::string current = ByteBuilder()
                                        .i32(19).i32(7).i32(c.params.Kind).i32(c.params.MainParam)
                                        .i32(c.params.SecondaryParam).text(c.params.StringParam, 64)
                                        .raw(booleanPart).bytes();
        // The counter goes from 4 to 5 through the one node made while reading, while the node
        // keeps its stored id 9.
        EXPECT_EQ(Saved(manuscript), NpcImages::Manuscript(7, {"t", 5}, current)) << c.type;
    }
}

TEST(ChatManuscriptFile, EveryCutOfACurrentFileFailsAndChangesNothing)
{
    const std::string image = RichFile(7, 7);
    // Every proper prefix, from empty up to one byte short, must fail without touching what was
    // loaded before.
    for (std::size_t length = 0; length < image.size(); ++length) {
        CChatManuscript manuscript;
        manuscript.SetName("before");
        manuscript.SetShopName("shop");
        manuscript.SetPortrait(9);
        AChatNode* root = AChatNode::CreateNode(CTradeNode::TypeId, &manuscript);
        manuscript.SetRootNode(root, true);

        EXPECT_FALSE(Load(manuscript, image.substr(0, length))) << length;
        EXPECT_STREQ(manuscript.GetName(), "before");
        EXPECT_STREQ(manuscript.GetShopName(), "shop");
        EXPECT_EQ(manuscript.GetPortrait(), 9);
        EXPECT_EQ(manuscript.GetRootNode(), root);
        // The root took id 0, so NextNodeId returning 1 shows that the failed load consumed no id.
        EXPECT_EQ(manuscript.NextNodeId(), 1) << length;
    }
}

// The legacy trailer is dropped, so a file may end anywhere inside it; the
// portrait counts only when it is all there.
TEST(ChatManuscriptFile, AnOlderFileMayEndInsideItsLegacyTrailer)
{
    const std::string image = RichFile(6, 6);
    const std::size_t trailerStart = image.size() - NpcImages::TrailerBytes(6);
    // The portrait is the fifth int of the trailer, so it is complete 20 bytes in.
    const std::size_t portraitEnd = trailerStart + 5 * 4;
    // Starting one byte before the trailer checks that a cut inside the tree still fails.
    for (std::size_t length = trailerStart - 1; length <= image.size(); ++length) {
        CChatManuscript manuscript;
        const bool read = Load(manuscript, image.substr(0, length));
        EXPECT_EQ(read, length >= trailerStart) << length;
        if (read) {
            EXPECT_EQ(manuscript.GetPortrait(), length >= portraitEnd ? Stored.Portrait : 0) << length;
            // The counter is 500 plus one per node read, wherever the trailer is cut.
            EXPECT_EQ(manuscript.NextNodeId(), Stored.Counter + NpcImages::RichNodeCount);
        }
    }
}

TEST(ChatManuscriptFile, OddAndHostileFiles)
{
    auto header = [](int version) { return ByteBuilder().i32(version).name("n").i32(3); };
    // No root and the trailer of version 1: three values and four empty lists.
    auto rootless = [](int version) {
        // After the name come the root -1 and then the version 1 trailer.
        return ByteBuilder().i32(version).name("n").i32(-1).i32(1).i32(2).i32(3).i32(0).i32(0).i32(0).i32(0).bytes();
    };
    // Each case gives the bytes, whether the load should succeed, and an optional check of what
    // was read.
    const struct Case {
        const char* what;
        std::string bytes;
        bool read;
        std::function<void(CChatManuscript&)> check;
    } cases[] = {
        {"negative string length", header(7).i32(0).i32(7).i32(0).i32(-5).bytes(), false, nullptr},
        {"string longer than the file", header(7).i32(0).i32(7).i32(0).i32(1000000).str("x").bytes(), false,
         nullptr},
        {"unknown root type: the next 36 bytes are shop and portrait",
         header(7).i32(99).name("shop").i32(5).bytes(), true,
         [](CChatManuscript& m) {
             // No node is made for type 99, so the header counter 3 is unchanged.
             EXPECT_EQ(m.GetRootNode(), nullptr);
             EXPECT_STREQ(m.GetShopName(), "shop");
             EXPECT_EQ(m.GetPortrait(), 5);
             EXPECT_EQ(m.NextNodeId(), 3);
         }},
        {"unknown link type: the next field follows at once",
         header(7).i32(0).i32(7).i32(0).str("t").str("a0").i32(7).str("a1").i32(-1).str("").i32(-1)
             .str("").i32(-1).str("").i32(-1).str("").i32(-1).name("").i32(0).bytes(),
         true,
         [](CChatManuscript& m) {
             // Type 7 in answer 0's link makes no node and consumes no bytes, so answer 1 is read
             // right after it.
             auto* box = static_cast<CChatBoxNode*>(m.GetRootNode());
             EXPECT_EQ(box->GetChild(0), nullptr);
             EXPECT_STREQ(box->GetAnswer(1).GetBuffer(), "a1");
         }},
        {"version 1", rootless(1), true, [](CChatManuscript& m) { EXPECT_STREQ(m.GetName(), "n"); }},
        {"version 0 is no manuscript", rootless(0), false, nullptr},
        {"a negative version is no manuscript", rootless(-7), false, nullptr},
        {"a later version is read as the current one", header(8).i32(-1).name("shop").i32(5).bytes(), true,
         [](CChatManuscript& m) { EXPECT_EQ(m.GetPortrait(), 5); }},
        {"trailer list count far beyond the file",
         header(6).i32(-1).i32(1).i32(2).i32(3).i32(4).i32(12).i32(5).i32(6).i32(INT_MAX).name("x").bytes(), true,
         [](CChatManuscript& m) { EXPECT_EQ(m.GetPortrait(), 12); }},
        {"a byte after a whole legacy trailer",
         header(6).i32(-1).i32(1).i32(2).i32(3).i32(4).i32(12).i32(5).i32(6).i32(0).i32(0).i32(0).i32(0).u8(0)
             .bytes(),
         false, nullptr},
        {"negative trailer list count",
         header(6).i32(-1).i32(1).i32(2).i32(3).i32(4).i32(12).i32(5).i32(6).i32(-3).i32(1).name("a").i32(0)
             .i32(0).bytes(),
         true, [](CChatManuscript& m) { EXPECT_EQ(m.GetPortrait(), 12); }},
        {"counter at the largest int wraps",
         header(7).bytes().substr(0, 36) + ByteBuilder().i32(INT_MAX).i32(40).i32(4).i32(1).i32(4).i32(47)
                                               .i32(4).i32(4).i32(-1).name("").i32(0).bytes(),
         true,
         [](CChatManuscript& m) {
             // Part version 4 stores no ids, so the two nodes take the counter values INT_MAX and
             // then the wrapped INT_MIN.
             auto* exp = static_cast<CGiveExpNode*>(m.GetRootNode());
             EXPECT_EQ(exp->GetId(), INT_MAX);
             EXPECT_EQ(exp->GetNextNode()->GetId(), INT_MIN);
             EXPECT_EQ(m.NextNodeId(), INT_MIN + 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CChatManuscript manuscript;
        ASSERT_EQ(Load(manuscript, c.bytes), c.read);
        if (c.check)
            c.check(manuscript);
    }
}

TEST(ChatManuscriptFile, AHundredThousandNestedNodesAreReadWrittenSearchedAndFreed)
{
    constexpr int Levels = 100000;
    // The expected id of the deepest node is Levels - 1, and no node may carry the id Levels.
    const std::string chain = NpcImages::DeepChain(Levels);
    CChatManuscript manuscript;
    ASSERT_TRUE(Load(manuscript, NpcImages::Manuscript(7, {"deep", Levels}, chain)));

    AChatNode* deepest = manuscript.GetRootNode()->FindNode(Levels - 1);
    ASSERT_NE(deepest, nullptr);
    EXPECT_EQ(deepest->GetType(), CChatBoxNode::TypeId);
    EXPECT_EQ(manuscript.GetRootNode()->FindNode(Levels), nullptr);

    // The chain bytes come back unchanged, but the counter doubles: Levels from the file plus one
    // per node made while reading.
    const std::string expected = NpcImages::Manuscript(7, {"deep", 2 * Levels}, chain);
    EXPECT_TRUE(Saved(manuscript) == expected);

    Basic::CBinFile full("/dev/full", "wb");
    ASSERT_TRUE(full.IsOpen());
    // On a full device both the write and Close must report failure.
    EXPECT_FALSE(manuscript.WriteToFile(full));
    EXPECT_FALSE(full.Close());
}

TEST(ChatManuscriptFile, LoadAndSaveByPathTellTheirOutcome)
{
    TestSupport::TempDir dir;
    CChatManuscript manuscript;
    manuscript.SetName("Smith");
    const std::string path = dir.Path("smith.npc");
    ASSERT_EQ(manuscript.SaveFile(path.c_str()), Basic::EFileResult::Done);

    CChatManuscript loaded;
    ASSERT_EQ(loaded.LoadFile(path.c_str()), Basic::EFileResult::Done);
    EXPECT_STREQ(loaded.GetName(), "Smith");
    EXPECT_EQ(loaded.LoadFile(dir.Path("missing.npc").c_str()), Basic::EFileResult::CannotOpen);
    // An empty file opens but cannot be read, which is reported as Failed. Neither failed load may
    // change the name loaded before.
    EXPECT_EQ(loaded.LoadFile(dir.Write("empty.npc", "").c_str()), Basic::EFileResult::Failed);
    EXPECT_EQ(manuscript.SaveFile(dir.Path("no/folder.npc").c_str()), Basic::EFileResult::CannotOpen);
    EXPECT_EQ(manuscript.SaveFile("/dev/full"), Basic::EFileResult::Failed);
    EXPECT_STREQ(loaded.GetName(), "Smith");
}

// A subtree from another manuscript keeps its ids; new ids come after them.
TEST(ChatManuscript, AdoptedNodesNameTheirNewOwnerAndKeepTheirIds)
{
    const struct {
        int CounterBefore;
        int CounterAfter;
    } rows[] = {{0, 10}, {10, 10}, {25, 25}, {INT_MAX, INT_MAX}};
    for (const auto& row : rows) {
        CChatManuscript old;
        CChatManuscript adopting;
        ASSERT_TRUE(Load(adopting, NpcImages::Manuscript(7, {"", row.CounterBefore, "", 0}, ByteBuilder().i32(-1).bytes())));
        auto* root = static_cast<CChatBoxNode*>(AChatNode::CreateNode(CChatBoxNode::TypeId, &old));
        auto* test = static_cast<CTestNode*>(AChatNode::CreateNode(CTestNode::TypeId, &old));
        root->SetChild(3, test, true);
        test->SetFalseNode(AChatNode::CreateNode(CTradeNode::TypeId, &old), true);
        // Renumbers the trade node to 9, above the ids 0 and 1 of the other two nodes.
        test->GetFalseNode()->SetManuscript(&old, 9);

        adopting.AdoptNodes(root);
        for (AChatNode* node : {static_cast<AChatNode*>(root), static_cast<AChatNode*>(test), test->GetFalseNode()})
            EXPECT_EQ(node->GetManuscript(), &adopting);
        EXPECT_EQ(test->GetFalseNode()->GetId(), 9);
        EXPECT_EQ(adopting.NextNodeId(), row.CounterAfter) << row.CounterBefore;
        delete root;
    }
    CChatManuscript empty;
    // Adopting nothing leaves the counter at 0.
    empty.AdoptNodes(nullptr);
    EXPECT_EQ(empty.NextNodeId(), 0);
}

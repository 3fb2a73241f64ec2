/*
 * Drives the value editors on the "Current Node" pages with the rich manuscript open, and checks
 * what each selected node then holds. Each ValueCase row clicks a node's item, acts on one control
 * and checks both the changed value and the neighbouring values that must stay. NumberRule rows
 * paste texts into one number edit to show how its leading integer is read. Further tests check
 * that every keystroke stores, that the edit and the tree caption are left as they are, that
 * editors store only for a node of their own page, and the texts of the three help boxes.
 */
#include "PagesFixture.h"

#include "rpgsystem/chat/ActivateObjectiveNode.h"
#include "rpgsystem/chat/EscortNode.h"
#include "rpgsystem/chat/GiveCoinsNode.h"
#include "rpgsystem/chat/GiveExpNode.h"
#include "rpgsystem/chat/GiveItemNode.h"
#include "rpgsystem/chat/JumpNode.h"
#include "rpgsystem/chat/SendMessageNode.h"
#include "rpgsystem/chat/SetQuestStateNode.h"
#include "rpgsystem/chat/TakeCoinsNode.h"
#include "rpgsystem/chat/TakeItemNode.h"
#include "rpgsystem/chat/TeleportNode.h"
#include "rpgsystem/chat/TestNode.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace Windowing;
using namespace RpgSystem;
using Windowing::Testing::User;

namespace {

// Collects the four escort area values in the order GetArea gives them. The rich escort starts at
// 1, 2, 3, 4.
std::array<int, 4> AreaOf(AChatNode& node)
{
    std::array<int, 4> area{};
    dynamic_cast<CEscortNode&>(node).GetArea(area[0], area[1], area[2], area[3]);
    return area;
}

// Gives a reference to the test node's own parameters, so a check sees them as the node stores
// them now.
STestParams& ParamsOf(AChatNode& node) { return dynamic_cast<CTestNode&>(node).GetParams(); }

// The strings are 40, 100 and 70 letters long, each longer than the cut it tests, so the cut
// shows.
const std::string Letters40 = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN";
// The 100 letters are 40 + 40 + 20.
const std::string Letters100 = Letters40 + Letters40 + Letters40.substr(0, 20);
const std::string Letters70 = Letters40 + Letters40.substr(0, 30);

struct ValueCase {
    const char* name;
    // The item index is also the node's id, since the rich manuscript's ids run 0 to 16 in item
    // order.
    int item;  // of the rich manuscript
    std::function<void(TForm1&)> act;
    std::function<void(AChatNode&)> expectStored;
};

// One row per handler: what a person does on the node's page, and what
// the node then holds. The rich manuscript's values are in NpcImages.h.
const ValueCase ValueCases[] = {
    {"GiveExpAmount", 7, [](TForm1& f) { User::Paste(f.e_giveexpamount, "150"); },
     [](AChatNode& n) { EXPECT_EQ(dynamic_cast<CGiveExpNode&>(n).GetAmount(), 150); }},
    {"GiveCoinsAmount", 8, [](TForm1& f) { User::Paste(f.e_givecoinsamount, "-3"); },
     [](AChatNode& n) {
         EXPECT_EQ(dynamic_cast<CGiveCoinsNode&>(n).GetAmount(), -3);
         // The coin type keeps the rich value 1.
         EXPECT_EQ(dynamic_cast<CGiveCoinsNode&>(n).GetCoinType(), 1);
     }},
    {"TakeCoinsAmount", 10, [](TForm1& f) { User::Paste(f.e_takecoinsamount, "8"); },
     [](AChatNode& n) { EXPECT_EQ(dynamic_cast<CTakeCoinsNode&>(n).GetAmount(), 8); }},
    {"TeleportX", 13, [](TForm1& f) { User::Paste(f.e_teleportx, "77"); },
     [](AChatNode& n) {
         EXPECT_EQ(dynamic_cast<CTeleportNode&>(n).GetX(), 77);
         // Y keeps its rich value -20.
         EXPECT_EQ(dynamic_cast<CTeleportNode&>(n).GetY(), -20);
     }},
    {"TeleportY", 13, [](TForm1& f) { User::Paste(f.e_teleporty, "-5"); },
     [](AChatNode& n) {
         // X keeps its rich value 10.
         EXPECT_EQ(dynamic_cast<CTeleportNode&>(n).GetX(), 10);
         EXPECT_EQ(dynamic_cast<CTeleportNode&>(n).GetY(), -5);
     }},
    {"JumpTarget", 6, [](TForm1& f) { User::Paste(f.le_jumpnodetarget, "16"); },
     [](AChatNode& n) { EXPECT_EQ(dynamic_cast<CJumpNode&>(n).GetTarget(), 16); }},
    {"EscortLeft", 5, [](TForm1& f) { User::Paste(f.le_escortleft, "-9"); },
     [](AChatNode& n) { EXPECT_EQ(AreaOf(n), (std::array<int, 4>{-9, 2, 3, 4})); }},
    {"EscortTop", 5, [](TForm1& f) { User::Paste(f.le_escorttop, "21"); },
     [](AChatNode& n) { EXPECT_EQ(AreaOf(n), (std::array<int, 4>{1, 21, 3, 4})); }},
    {"EscortRight", 5, [](TForm1& f) { User::Paste(f.le_escortright, "0"); },
     [](AChatNode& n) { EXPECT_EQ(AreaOf(n), (std::array<int, 4>{1, 2, 0, 4})); }},
    {"EscortBottom", 5, [](TForm1& f) { User::Paste(f.le_escortbottom, "41"); },
     [](AChatNode& n) { EXPECT_EQ(AreaOf(n), (std::array<int, 4>{1, 2, 3, 41})); }},
    {"EscortTimeoutNegative", 5, [](TForm1& f) { User::Paste(f.le_escorttimeout, "-30"); },
     [](AChatNode& n) {
         // A negative timeout is stored as entered, and the area is untouched.
         EXPECT_EQ(dynamic_cast<CEscortNode&>(n).GetTimeout(), -30);
         EXPECT_EQ(AreaOf(n), (std::array<int, 4>{1, 2, 3, 4}));
     }},
    {"ObjectiveNumberBeyondItsCaption", 16, [](TForm1& f) { User::Paste(f.le_actobjnum, "9"); },
     [](AChatNode& n) { EXPECT_EQ(dynamic_cast<CActivateObjectiveNode&>(n).GetObjective(), 9); }},
    {"TestMainParameter", 2, [](TForm1& f) { User::Paste(f.le_testmainparam, "11"); },
     [](AChatNode& n) {
         EXPECT_EQ(ParamsOf(n).MainParam, 11);
         // The secondary parameter keeps its rich value 3.
         EXPECT_EQ(ParamsOf(n).SecondaryParam, 3);
     }},
    {"TestSecondaryParameter", 2, [](TForm1& f) { User::Paste(f.le_testsubparam, "-2"); },
     [](AChatNode& n) {
         EXPECT_EQ(ParamsOf(n).MainParam, 2);
         EXPECT_EQ(ParamsOf(n).SecondaryParam, -2);
     }},
    {"GiveItemNameCutTo31", 9, [](TForm1& f) { User::Paste(f.e_giveitemname, Letters40); },
     [](AChatNode& n) { EXPECT_EQ(std::string(dynamic_cast<CGiveItemNode&>(n).GetItemName()), Letters40.substr(0, 31)); }},
    {"TakeItemNameCutTo31", 11, [](TForm1& f) { User::Paste(f.e_takeitemname, Letters40); },
     [](AChatNode& n) { EXPECT_EQ(std::string(dynamic_cast<CTakeItemNode&>(n).GetItemName()), Letters40.substr(0, 31)); }},
    {"SetQuestName", 12, [](TForm1& f) { User::Paste(f.e_setquestname, "q\xE9"); },
     [](AChatNode& n) {
         // A non-ASCII byte is stored as entered, and the state keeps 2.
         EXPECT_EQ(std::string(dynamic_cast<CSetQuestStateNode&>(n).GetQuestName()), "q\xE9");
         EXPECT_EQ(dynamic_cast<CSetQuestStateNode&>(n).GetState(), 2);
     }},
    {"ObjectiveQuestNameCutTo31", 16, [](TForm1& f) { User::Paste(f.le_actobjquestname, Letters40); },
     [](AChatNode& n) {
         EXPECT_EQ(std::string(dynamic_cast<CActivateObjectiveNode&>(n).GetQuestName()), Letters40.substr(0, 31));
     }},
    {"MessageCutTo95", 15, [](TForm1& f) { User::Paste(f.e_sendmessage, Letters100); },
     [](AChatNode& n) { EXPECT_EQ(std::string(dynamic_cast<CSendMessageNode&>(n).GetMessage()), Letters100.substr(0, 95)); }},
    {"TestStringCutTo63", 2, [](TForm1& f) { User::Paste(f.le_teststringparam, Letters70); },
     [](AChatNode& n) {
         EXPECT_EQ(std::string(ParamsOf(n).StringParam), Letters70.substr(0, 63));
         // The kind keeps its rich value 1.
         EXPECT_EQ(ParamsOf(n).Kind, 1);
     }},
    {"GiveNormalCurrency", 8, [](TForm1& f) { User::Click(f.rb_normalcurrency); },
     [](AChatNode& n) { EXPECT_EQ(dynamic_cast<CGiveCoinsNode&>(n).GetCoinType(), 0); }},
    {"GiveMenitCurrency", 8,
     [](TForm1& f) {
         // The rich coin type is already 1. Clicking Iwid first makes the Menit click a real
         // change.
         User::Click(f.rb_iwidcurrency);
         User::Click(f.rb_menitcurrency);
     },
     [](AChatNode& n) { EXPECT_EQ(dynamic_cast<CGiveCoinsNode&>(n).GetCoinType(), 1); }},
    {"GiveIwidCurrency", 8, [](TForm1& f) { User::Click(f.rb_iwidcurrency); },
     [](AChatNode& n) { EXPECT_EQ(dynamic_cast<CGiveCoinsNode&>(n).GetCoinType(), 2); }},
    {"TakeNormalCurrency", 10, [](TForm1& f) { User::Click(f.rb_takenormalcurrency); },
     [](AChatNode& n) { EXPECT_EQ(dynamic_cast<CTakeCoinsNode&>(n).GetCoinType(), 0); }},
    {"TakeMenitCurrency", 10, [](TForm1& f) { User::Click(f.rb_takemenitcurrency); },
     [](AChatNode& n) { EXPECT_EQ(dynamic_cast<CTakeCoinsNode&>(n).GetCoinType(), 1); }},
    {"TakeIwidCurrency", 10,
     [](TForm1& f) {
         // As above, the first click moves the selection away so the second click changes it.
         User::Click(f.rb_takenormalcurrency);
         User::Click(f.rb_takeiwidcurrency);
     },
     [](AChatNode& n) { EXPECT_EQ(dynamic_cast<CTakeCoinsNode&>(n).GetCoinType(), 2); }},
    {"QuestFailed", 12, [](TForm1& f) { User::Click(f.rb_setquestfailed); },
     [](AChatNode& n) { EXPECT_EQ(dynamic_cast<CSetQuestStateNode&>(n).GetState(), 0); }},
    {"QuestStarted", 12, [](TForm1& f) { User::Click(f.rb_setqueststarted); },
     [](AChatNode& n) { EXPECT_EQ(dynamic_cast<CSetQuestStateNode&>(n).GetState(), 1); }},
    {"QuestCompleted", 12,
     [](TForm1& f) {
         // The rich state is already 2, so Finished is clicked first to make Completed a change.
         User::Click(f.rb_setquestfinished);
         User::Click(f.rb_setquestcompleted);
     },
     [](AChatNode& n) { EXPECT_EQ(dynamic_cast<CSetQuestStateNode&>(n).GetState(), 2); }},
    {"QuestFinished", 12, [](TForm1& f) { User::Click(f.rb_setquestfinished); },
     [](AChatNode& n) { EXPECT_EQ(dynamic_cast<CSetQuestStateNode&>(n).GetState(), 3); }},
    {"ObjectiveActivate", 16, [](TForm1& f) { User::Click(f.rb_actobjactivate); },
     [](AChatNode& n) { EXPECT_EQ(dynamic_cast<CActivateObjectiveNode&>(n).GetAction(), 0); }},
    {"ObjectiveComplete", 16,
     [](TForm1& f) {
         // Clicking Activate first makes the Complete click change the selection whatever the
         // starting action.
         User::Click(f.rb_actobjactivate);
         User::Click(f.rb_actobjcomplete);
     },
     [](AChatNode& n) { EXPECT_EQ(dynamic_cast<CActivateObjectiveNode&>(n).GetAction(), 1); }},
    {"TestKindPicked", 2, [](TForm1& f) { User::Pick(f.cmb_testnodetype, 4); },
     [](AChatNode& n) {
         // Picking list index 4 sets the kind to 4 and leaves the three other parameters as they
         // were.
         EXPECT_EQ(ParamsOf(n).Kind, 4);
         EXPECT_EQ(ParamsOf(n).MainParam, 2);
         EXPECT_EQ(ParamsOf(n).SecondaryParam, 3);
         EXPECT_EQ(std::string(ParamsOf(n).StringParam), "quest1");
     }},
    {"TestKindTypedMatchingNoItem", 2, [](TForm1& f) { User::Type(f.cmb_testnodetype, "x"); },
     [](AChatNode& n) { EXPECT_EQ(ParamsOf(n).Kind, -1); }},
};

class ValueHandler : public PagesTest, public ::testing::WithParamInterface<ValueCase> {};

struct NumberRuleCase {
    const char* text;
    int stored;
};

// Leading spaces and a sign are taken, and reading stops at the first non-digit, so "1e3" gives 1
// and "0x1F" gives 0. Values beyond int wrap modulo 2^32: 4294967297 gives 1, and 2147483648 gives
// the lowest int. That bound is written as -2147483647 - 1 because 2147483648 does not fit an int
// literal.
const NumberRuleCase NumberRuleCases[] = {
    {"12abc", 12}, {"abc", 0},       {"-", 0},          {"0x1F", 0},
    {"  -17", -17}, {"+5", 5},       {"1e3", 1},        {"", 0},
    {"4294967297", 1}, {"2147483648", -2147483647 - 1}, {"-2147483648", -2147483647 - 1},
};

class NumberRule : public PagesTest, public ::testing::WithParamInterface<NumberRuleCase> {};

}  // namespace

TEST_P(ValueHandler, StoresWhatThePersonEnters)
{
    const ValueCase& row = GetParam();
    OpenRich();
    // Selecting the item loads the node's page before the control is changed.
    ClickItem(row.item);
    row.act(form());
    // The node is looked up again through the tree, so the check sees what was stored.
    row.expectStored(*NodeAt(row.item));
}

INSTANTIATE_TEST_SUITE_P(EveryHandler, ValueHandler, ::testing::ValuesIn(ValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(NumberRule, ReadsTheLeadingNumber)
{
    OpenRich();
    ClickItem(RichGiveExp);
    User::Paste(form().e_giveexpamount, GetParam().text);
    // The give-exp amount edit stands in for every number edit in these rows.
    EXPECT_EQ(NodeAt<CGiveExpNode>(RichGiveExp).GetAmount(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Texts, NumberRule, ::testing::ValuesIn(NumberRuleCases));

TEST_F(PagesTest, EveryKeystrokeStores)
{
    OpenRich();
    ClickItem(RichGiveExp);
    // An empty edit stores 0.
    User::Paste(form().e_giveexpamount, "");
    // The reference is taken once; later checks show the same node updated in place.
    const CGiveExpNode& node = NodeAt<CGiveExpNode>(RichGiveExp);
    EXPECT_EQ(node.GetAmount(), 0);
    User::Type(form().e_giveexpamount, "1");
    EXPECT_EQ(node.GetAmount(), 1);
    User::Type(form().e_giveexpamount, "5");
    // Each keystroke stores the whole edit text, so typing 1, 5 and 0 gives 1, then 15, then 150.
    EXPECT_EQ(node.GetAmount(), 15);
    User::Type(form().e_giveexpamount, "0");
    EXPECT_EQ(node.GetAmount(), 150);
    // Three Backspaces empty the edit, and 0 is stored again.
    User::Backspace(form().e_giveexpamount, 3);
    EXPECT_EQ(node.GetAmount(), 0);
}

// A cut name stays whole in its edit; the tree caption keeps the old name
// until the tree is rebuilt.
TEST_F(PagesTest, EditsLeaveTheEditAndTheTreeAsTheyAre)
{
    OpenRich();
    ClickItem(RichTakeItem);
    User::Paste(form().e_takeitemname, Letters40);
    // The edit keeps all 40 letters, though the node stores only 31.
    EXPECT_EQ(form().e_takeitemname->Text(), Letters40);
    // The tree caption still shows the rich item name "shield".
    EXPECT_EQ(Item(RichTakeItem)->Text(), "1: Take Item: shield <11>");
    ClickItem(RichTest);
    User::Pick(form().cmb_testnodetype, 4);
    // The kind changed to a quest test, but the caption keeps its old text until the tree is
    // rebuilt.
    EXPECT_EQ(Item(RichTest)->Text(), "2: Test (Quest: quest1) <2>");

    ClickItem(RichTakeItem);
    // Selecting the item again reloads the page from the node, so the edit now shows the 31 stored
    // letters.
    EXPECT_EQ(form().e_takeitemname->Text(), Letters40.substr(0, 31));
}

// Each row changes a control while its handler must not store.
TEST_F(PagesTest, ValueHandlersStoreOnlyForANodeOfTheirPage)
{
    User::ChooseTab(form().PageControl1, form().ts_giveexp);
    User::Type(form().e_giveexpamount, "9");
    // No manuscript is open yet. The typed 9 lands beside the edit's "0", and no node is touched.
    EXPECT_EQ(form().e_giveexpamount->Text(), "09");
    User::ChooseTab(form().PageControl1, form().ts_givecoins);
    User::Click(form().rb_iwidcurrency);

    OpenRich();
    // The saved bytes are the baseline that the edits below must leave unchanged.
    const std::string before = Saved();
    // A manuscript is open but no item is selected, so this edit must store nothing.
    User::ChooseTab(form().PageControl1, form().ts_teleport);
    User::Type(form().e_teleportx, "7");

    // The give-exp node is selected. The controls of every other page must not write into it.
    ClickItem(RichGiveExp);
    User::ChooseTab(form().PageControl1, form().ts_teleport);
    User::Type(form().e_teleportx, "7");
    User::ChooseTab(form().PageControl1, form().ts_testnode);
    User::Pick(form().cmb_testnodetype, 3);
    User::Type(form().le_teststringparam, "x");
    User::ChooseTab(form().PageControl1, form().ts_escortnode);
    User::Type(form().le_escorttop, "7");
    User::ChooseTab(form().PageControl1, form().ts_activateobjective);
    User::Click(form().rb_actobjcomplete);
    User::ChooseTab(form().PageControl1, form().ts_takecoins);
    User::Click(form().rb_takeiwidcurrency);
    // The same bytes show that no control on a foreign page reached any node.
    EXPECT_EQ(Saved(), before);
}

TEST_F(PagesTest, HelpButtonsExplainTheTestParameters)
{
    User::ChooseTab(form().PageControl1, form().ts_testnode);
    // Three help boxes are expected in this order, one for each button clicked below.
    script.ExpectMessage("The main parameter is:\n"
                         "- Testtype for attribute tests (0 to 11, where\n"
                         "0 is min level, 1 is deity, 2 is gender, 3 is color, 4 is classflag,\n"
                         "5 is skill id, 6 is locked skill id, 7 is min str, 8 is min con,\n"
                         "9 is min agi, 10 is min int, 11 is min fth\n"
                         "- Requested State for quest tests (0, 1, 2 and 3, where\n"
                         "0 is disabled, 1 is in progress, 2 is completed and 3 is finished)\n"
                         "- Objective Number for objective tests (0 to 5)\n"
                         "- Number of coins for coin tests\n",
                         "Help", MB_OK)
        .ExpectMessage("The secondary parameter is:\n"
                       "- Objective state for objective tests (0, 1 and 2, where\n"
                       "0 is not active, 1 is in progress, 2 is finished)\n"
                       "- Cointype for coin tests (0 is normal, 1 is drengel and 2 is quat)\n",
                       "Help", MB_OK)
        .ExpectMessage("The string parameter is:\n"
                       "- Questname for quest tests\n"
                       "- Questname for objective tests\n"
                       "- Item dataname for item tests\n",
                       "Help", MB_OK);
    // Each help button shows its fixed text with the title "Help" and an OK button.
    User::Click(form().btn_testmainhelp);
    User::Click(form().brn_testsubhelp);
    User::Click(form().btn_teststringhelp);
}

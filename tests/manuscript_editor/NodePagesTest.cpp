/*
 * Tests how clicking a tree item brings forward the page of the node's kind and fills it, and that
 * filling never writes back into the manuscript. A table pairs each item of the rich manuscript
 * with its tab sheet and a function that checks that page's controls, and one parameterized test
 * runs each row. A hand-built manuscript with values outside the controls' mappings shows what the
 * pages do with such values. Further tests cover pages of other kinds, fresh defaults, the form's
 * designed values, layout and clicks that select nothing, using Saved() snapshots to catch any
 * write.
 */
#include "PagesFixture.h"

#include "rpgsystem/chat/ChatBoxNode.h"
#include "support/PageBounds.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Windowing;
using namespace RpgSystem;
using Windowing::Testing::User;
using TestSupport::ByteBuilder;

namespace {

// sheet is compared with the active page, and expectShown checks that page's controls.
struct PageFillCase {
    const char* name;
    int item;
    TTabSheet* TForm1::*sheet;
    std::function<void(const TForm1&)> expectShown;
};

// Expects exactly the radio at position checked, counted in list order, to be on, and all the
// others off. The caption names the wrong radio on failure, and a checked value of -1 would expect
// all of them off.
void ExpectRadios(std::initializer_list<const TRadioButton*> radios, int checked)
{
    int i = 0;
    for (const TRadioButton* radio : radios)
        EXPECT_EQ(radio->Checked(), i++ == checked) << radio->Caption();
}

// Checker for pages whose node has no field to show.
void Nothing(const TForm1&) {}

// The rich manuscript's nodes, each on its page with every control filled.
const PageFillCase PageFillCases[] = {
    {"ChatBox", 0, &TForm1::tb_chatoptions,
     [](const TForm1& f) {
         EXPECT_EQ(f.l_chatoptionstext->Caption(), "Welcome, traveller.");
         EXPECT_EQ(f.e_chatanswer0->Text(), "Trade");
         EXPECT_EQ(f.e_chatanswer1->Text(), "Quest?");
         EXPECT_EQ(f.e_chatanswer2->Text(), "Escort me");
         EXPECT_EQ(f.e_chatanswer3->Text(), "Rewards");
         EXPECT_EQ(f.e_chatanswer4->Text(), "");
         EXPECT_EQ(f.e_chatanswer5->Text(), "Bye");
         EXPECT_EQ(f.l_chatnode0->Caption(), "Trade Box <1>");
         EXPECT_EQ(f.l_chatnode1->Caption(), "Test (Quest: quest1) <2>");
         EXPECT_EQ(f.l_chatnode2->Caption(), "Escort NPC <5>");
         EXPECT_EQ(f.l_chatnode3->Caption(), "Give Experience <7>");
         EXPECT_EQ(f.l_chatnode4->Caption(), "n/a");
         EXPECT_EQ(f.l_chatnode5->Caption(), "n/a");
     }},
    {"Trade", 1, &TForm1::ts_trade, Nothing},
    {"Test", 2, &TForm1::ts_testnode,
     [](const TForm1& f) {
         EXPECT_EQ(f.cmb_testnodetype->ItemIndex(), 1);
         EXPECT_EQ(f.cmb_testnodetype->Text(), "Test Quest State");
         EXPECT_EQ(f.le_testmainparam->Text(), "2");
         EXPECT_EQ(f.le_testsubparam->Text(), "3");
         EXPECT_EQ(f.le_teststringparam->Text(), "quest1");
         EXPECT_EQ(f.l_testattrtruenode->Caption(), "Craft Box <3>");
         EXPECT_EQ(f.l_testattrfalsenode->Caption(), "Item Storage Box <4>");
     }},
    {"Craft", 3, &TForm1::ts_craft, Nothing},
    {"Storage", 4, &TForm1::ts_itemstorage, Nothing},
    {"Escort", 5, &TForm1::ts_escortnode,
     [](const TForm1& f) {
         EXPECT_EQ(f.le_escortleft->Text(), "1");
         EXPECT_EQ(f.le_escorttop->Text(), "2");
         EXPECT_EQ(f.le_escortright->Text(), "3");
         EXPECT_EQ(f.le_escortbottom->Text(), "4");
         EXPECT_EQ(f.le_escorttimeout->Text(), "60");
         EXPECT_EQ(f.l_escorttrue->Caption(), "Jump To: 10 <6>");
         EXPECT_EQ(f.l_escortfalse->Caption(), "n/a");
     }},
    {"Jump", 6, &TForm1::ts_jumpnode, [](const TForm1& f) { EXPECT_EQ(f.le_jumpnodetarget->Text(), "10"); }},
    {"GiveExp", 7, &TForm1::ts_giveexp,
     [](const TForm1& f) {
         EXPECT_EQ(f.e_giveexpamount->Text(), "100");
         EXPECT_EQ(f.l_giveexpnode->Caption(), "Give Coins <8>");
     }},
    {"GiveCoins", 8, &TForm1::ts_givecoins,
     [](const TForm1& f) {
         EXPECT_EQ(f.e_givecoinsamount->Text(), "5");
         ExpectRadios({f.rb_normalcurrency, f.rb_menitcurrency, f.rb_iwidcurrency}, 1);
         EXPECT_EQ(f.l_givecoinsnode->Caption(), "Give Item <9>");
     }},
    {"GiveItem", 9, &TForm1::ts_giveitem,
     [](const TForm1& f) {
         EXPECT_EQ(f.e_giveitemname->Text(), "sword");
         EXPECT_EQ(f.l_giveitemnode->Caption(), "Take Coins <10>");
     }},
    {"TakeCoins", 10, &TForm1::ts_takecoins,
     [](const TForm1& f) {
         EXPECT_EQ(f.e_takecoinsamount->Text(), "7");
         ExpectRadios({f.rb_takenormalcurrency, f.rb_takemenitcurrency, f.rb_takeiwidcurrency}, 2);
         EXPECT_EQ(f.l_takecoinsnode->Caption(), "Take Item: shield <11>");
     }},
    {"TakeItem", 11, &TForm1::ts_takeitem,
     [](const TForm1& f) {
         EXPECT_EQ(f.e_takeitemname->Text(), "shield");
         EXPECT_EQ(f.l_takeitemnode->Caption(), "Set Quest: quest1 <12>");
     }},
    {"SetQuestState", 12, &TForm1::ts_setqueststate,
     [](const TForm1& f) {
         EXPECT_EQ(f.e_setquestname->Text(), "quest1");
         ExpectRadios({f.rb_setquestfailed, f.rb_setqueststarted, f.rb_setquestcompleted, f.rb_setquestfinished},
                      2);
         EXPECT_EQ(f.l_setquestnode->Caption(), "Teleport <13>");
     }},
    {"Teleport", 13, &TForm1::ts_teleport,
     [](const TForm1& f) {
         EXPECT_EQ(f.e_teleportx->Text(), "10");
         EXPECT_EQ(f.e_teleporty->Text(), "-20");
         EXPECT_EQ(f.l_teleportnode->Caption(), "Set Spawnpoint <14>");
     }},
    {"SetSpawn", 14, &TForm1::ts_setspawnpoint,
     [](const TForm1& f) { EXPECT_EQ(f.l_spawnpointnode->Caption(), "Send Message <15>"); }},
    {"SendMessage", 15, &TForm1::ts_sendmessage,
     [](const TForm1& f) {
         EXPECT_EQ(f.e_sendmessage->Text(), "Well met");
         EXPECT_EQ(f.l_sendmessagenode->Caption(), "Activate Objective <16>");
     }},
    {"ActivateObjective", 16, &TForm1::ts_activateobjective,
     [](const TForm1& f) {
         EXPECT_EQ(f.le_actobjquestname->Text(), "quest1");
         EXPECT_EQ(f.le_actobjnum->Text(), "3");
         EXPECT_EQ(f.l_actobjfollowup->Caption(), "n/a");
         ExpectRadios({f.rb_actobjactivate, f.rb_actobjcomplete}, 1);
     }},
};

// The pages fixture supplies the form and the rich manuscript.
class PageFill : public PagesTest, public ::testing::WithParamInterface<PageFillCase> {};

// A root chat box whose answers lead to nodes with values outside the
// mappings: coin type 5 (answer 0), quest state 0 (1), objective action 2
// (2), test kind 7 (3), quest state 9 (4), coin type 1 (5). Its NPC text
// carries a colour, a line-break and a tab code.
const char* const CodedText = "\xA7" "3Red\xA7nLine\xA7tTab";

// Writes the root chat box's raw bytes with the byte builder and wraps them into a whole
// manuscript; each answer's text names the odd value its node carries.
std::string OddManuscript()
{
    ByteBuilder b;
    b.i32(0).i32(7).i32(0).str(CodedText);
    b.str("coins 5").i32(41).i32(7).i32(9).i32(5).i32(7).i32(1).i32(-1);
    b.str("state 0").i32(45).i32(7).name("q0").i32(0).i32(7).i32(2).i32(-1);
    b.str("action 2").i32(49).i32(7).name("q2").i32(4).i32(2).i32(7).i32(3).i32(-1);
    b.str("kind 7").i32(19).i32(7).i32(7).i32(11).i32(-12).text("odd", 64).i32(7).i32(4).i32(-1).i32(-1);
    b.str("state 9").i32(45).i32(7).name("q9").i32(9).i32(7).i32(5).i32(-1);
    b.str("coins 1").i32(41).i32(7).i32(3).i32(1).i32(7).i32(6).i32(-1);
    return NpcImages::Manuscript(7, {"odd", 7, "", 0}, b.bytes());
}

// Tree order of the odd manuscript: the root is item 0, and answers 0 to 5 give items 1 to 6.
constexpr int OddCoins5 = 1, OddState0 = 2, OddAction2 = 3, OddKind7 = 4, OddState9 = 5, OddCoins1 = 6;

}  // namespace

TEST_P(PageFill, ClickBringsTheNodesPageToTheFrontAndFillsIt)
{
    const PageFillCase& row = GetParam();
    OpenRich();
    const std::string before = Saved();
    ClickItem(row.item);
    EXPECT_EQ(form().GetCurrentNode(), NodeAt(row.item));
    EXPECT_EQ(form().PageControl1->ActivePage(), form().*row.sheet);
    row.expectShown(form());
    // The snapshot taken before the click shows that filling the page stored nothing.
    EXPECT_EQ(Saved(), before);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PageFill, ::testing::ValuesIn(PageFillCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The fill fires the change handlers of every edit and radio it changes;
// none of them may store anything.
TEST_F(PagesTest, ClickingEveryItemStoresNothing)
{
    OpenRich();
    const std::string before = Saved();
    // Two forward passes and one backward pass click each item after both of its neighbours, and
    // they refill every page over values from an earlier node of the same kind.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < NpcImages::RichNodeCount; ++i)
            ClickItem(i);
    }
    for (int i = NpcImages::RichNodeCount - 1; i >= 0; --i)
        ClickItem(i);
    EXPECT_EQ(Saved(), before);
}

TEST_F(PagesTest, ValuesOutsideTheMappingsLeaveTheLastChoice)
{
    Open(OddManuscript());
    const std::string before = Saved();

    // Coin type 1 is clicked first so the radios hold a known choice; coin type 5 keeps that
    // choice while its amount 9 is still shown.
    ClickItem(OddCoins1);
    ClickItem(OddCoins5);
    EXPECT_EQ(form().e_givecoinsamount->Text(), "9");
    ExpectRadios({form().rb_normalcurrency, form().rb_menitcurrency, form().rb_iwidcurrency}, 1);

    ClickItem(OddState0);
    ExpectRadios({form().rb_setquestfailed, form().rb_setqueststarted, form().rb_setquestcompleted,
                  form().rb_setquestfinished},
                 0);
    // State 9 leaves the failed radio on, as state 0 set it, and still shows its quest name.
    ClickItem(OddState9);
    EXPECT_EQ(form().e_setquestname->Text(), "q9");
    EXPECT_TRUE(form().rb_setquestfailed->Checked());

    ClickItem(OddAction2);
    ExpectRadios({form().rb_actobjactivate, form().rb_actobjcomplete}, 1);

    // Kind 7 selects no combo entry, index -1, yet all three parameters are shown.
    ClickItem(OddKind7);
    EXPECT_EQ(form().cmb_testnodetype->ItemIndex(), -1);
    EXPECT_EQ(form().le_testmainparam->Text(), "11");
    EXPECT_EQ(form().le_testsubparam->Text(), "-12");
    EXPECT_EQ(form().le_teststringparam->Text(), "odd");

    // The root's text is shown with its codes as stored.
    ClickItem(0);
    EXPECT_EQ(form().l_chatoptionstext->Caption(), CodedText);
    EXPECT_EQ(Saved(), before);
}

// Only the page of the shown kind is written; the others keep what they
// showed last, also when brought to the front by hand.
TEST_F(PagesTest, OtherPagesKeepTheLastNodeOfTheirKind)
{
    Open(OddManuscript());
    ClickItem(OddCoins5);
    ClickItem(0);
    // The coins page is brought forward by hand: it shows amount 9, and the root stays the current
    // node.
    User::ChooseTab(form().PageControl1, form().ts_givecoins);
    EXPECT_EQ(form().e_givecoinsamount->Text(), "9");
    EXPECT_EQ(form().GetCurrentNode(), NodeAt(0));

    // Opening another manuscript clears the current node but not the pages, which keep values from
    // the odd one.
    OpenRich();
    EXPECT_EQ(form().e_givecoinsamount->Text(), "9");
    EXPECT_EQ(form().e_chatanswer0->Text(), "coins 5");
    EXPECT_EQ(form().GetCurrentNode(), nullptr);
}

TEST_F(PagesTest, FreshNodesShowTheirDefaults)
{
    OpenRich();
    ClickItem(RichChatBox);
    CreateNew(&TNodeTypeDlg::btn_chatnode);
    // Item 0 is a fresh chat box with empty answers, no follow-ups and empty text.
    ClickItem(0);
    const TEdit* answers[] = {form().e_chatanswer0, form().e_chatanswer1, form().e_chatanswer2,
                              form().e_chatanswer3, form().e_chatanswer4, form().e_chatanswer5};
    const TLabel* followUps[] = {form().l_chatnode0, form().l_chatnode1, form().l_chatnode2,
                                 form().l_chatnode3, form().l_chatnode4, form().l_chatnode5};
    for (int i = 0; i < CChatBoxNode::AnswerCount; ++i) {
        EXPECT_EQ(answers[i]->Text(), "");
        EXPECT_EQ(followUps[i]->Caption(), "n/a");
    }
    EXPECT_EQ(form().l_chatoptionstext->Caption(), "");

    // With no earlier children, the three new nodes become items 1 to 3 in answer order.
    Rewire(form().btn_setchatnode0, &TNodeTypeDlg::btn_jumpnode);
    Rewire(form().btn_setchatnode1, &TNodeTypeDlg::btn_escortnode);
    Rewire(form().btn_setchatnode2, &TNodeTypeDlg::btn_setquestnode);
    ClickItem(1);
    // A fresh jump node targets -1, a fresh escort box has zero edges and a timeout of 300, and a
    // fresh quest setter is started with no name.
    EXPECT_EQ(form().le_jumpnodetarget->Text(), "-1");
    ClickItem(2);
    for (const TEdit* edge : {form().le_escortleft, form().le_escorttop, form().le_escortright,
                              form().le_escortbottom})
        EXPECT_EQ(edge->Text(), "0");
    EXPECT_EQ(form().le_escorttimeout->Text(), "300");
    ClickItem(3);
    EXPECT_TRUE(form().rb_setqueststarted->Checked());
    EXPECT_EQ(form().e_setquestname->Text(), "");
}

TEST_F(PagesTest, FormStartsWithThePagesInitialValues)
{
    // Values from the form's design, before any node fills a page.
    EXPECT_EQ(form().PageControl1->ActivePage(), form().ts_setqueststate);
    EXPECT_EQ(form().l_chatoptionstext->Caption(), "NPC Talk String");
    EXPECT_EQ(form().l_chatnode3->Caption(), "None");
    EXPECT_EQ(form().l_testattrtruenode->Caption(), "none");
    EXPECT_EQ(form().cmb_testnodetype->ItemIndex(), 0);
    EXPECT_EQ(form().cmb_testnodetype->Items().Count(), 5);
    EXPECT_EQ(form().e_giveexpamount->Text(), "0");
    EXPECT_EQ(form().le_jumpnodetarget->Text(), "0");
    EXPECT_EQ(form().le_escorttimeout->Text(), "");
    EXPECT_EQ(form().btn_escorttrue->Caption(), "On sucess...");
    EXPECT_EQ(form().btn_actobjfollowup->Caption(), "Follow-up node");
    EXPECT_EQ(form().le_actobjnum->LabelCaption(), "Quest Objective Number (0 to 5)");
    EXPECT_TRUE(form().rb_normalcurrency->Checked());
    EXPECT_TRUE(form().rb_takenormalcurrency->Checked());
    EXPECT_TRUE(form().rb_setqueststarted->Checked());
    EXPECT_TRUE(form().rb_actobjactivate->Checked());
    EXPECT_EQ(form().l_chatoptionstext->Width(), 209);
    EXPECT_EQ(form().l_chatoptionstext->Height(), 33);
}

// Shown at the layer's font, under the rows of tabs.
TEST_F(PagesTest, EveryControlOfEveryPageLiesWhollyInsideItsPage)
{
    // Shown and exposed first, so that the page geometry is laid out at its real size.
    form().Widget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form().Widget()));
    // Comparing with an empty list prints the names of any controls found outside their pages.
    EXPECT_EQ(TestSupport::WidgetsOutsideTheirPages(*form().PageControl1), std::vector<std::string>{});
}

// Before any manuscript a click does nothing; a click that leaves no item
// selected clears the current node and keeps the pages.
TEST_F(PagesTest, ClicksWithoutANodeChangeNoPage)
{
    // Before any manuscript is open, clicking empty space keeps a null node and the designed front
    // page.
    User::ClickEmpty(form().tv_manuscript);
    EXPECT_EQ(form().GetCurrentNode(), nullptr);
    EXPECT_EQ(form().PageControl1->ActivePage(), form().ts_setqueststate);

    OpenRich();
    ClickItem(RichGiveExp);
    // After the rewire the tree has no selection, and the give-exp label still shows the old
    // follow-up.
    Rewire(form().btn_giveexpnode, &TNodeTypeDlg::btn_nullnode);
    // Clicking empty space clears the current node but leaves the give-exp page and its values in
    // front.
    User::ClickEmpty(form().tv_manuscript);
    EXPECT_EQ(form().GetCurrentNode(), nullptr);
    EXPECT_EQ(form().PageControl1->ActivePage(), form().ts_giveexp);
    EXPECT_EQ(form().e_giveexpamount->Text(), "100");
    EXPECT_EQ(form().l_giveexpnode->Caption(), "Give Coins <8>");
}

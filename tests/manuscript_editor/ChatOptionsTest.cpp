/*
 * Checks the Chat Options page: answer edits that write into the selected chat box, the NPC text
 * set through a modal text dialog, and the label that shows that text. The tests open the rich
 * manuscript or a new one, select a node in the tree, and queue any dialog's actions before the
 * click that opens it.
 */
#include "PagesFixture.h"

#include "rpgsystem/chat/ChatBoxNode.h"
#include "support/DrawnLines.h"

#include <gtest/gtest.h>

#include <string>

using namespace Windowing;
using namespace RpgSystem;
using Windowing::Testing::User;

namespace {

// Copies the buffer into a std::string so EXPECT_EQ compares contents rather than pointers.
std::string TextOf(Basic::CCharString& text) { return text.GetBuffer(); }

}  // namespace

TEST_F(PagesTest, AnswerEditsStoreEveryKeystroke)
{
    OpenRich();
    ClickItem(RichChatBox);
    CChatBoxNode& box = NodeAt<CChatBoxNode>(RichChatBox);
    // Answer 2 is emptied first so the typed text builds up from nothing.
    User::Paste(form().e_chatanswer2, "");
    EXPECT_EQ(TextOf(box.GetAnswer(2)), "");
    std::string typed;
    for (const char* letter : {"Y", "e", "\xA7"}) {
        User::Type(form().e_chatanswer2, letter);
        typed += letter;
        // The answer holds exactly what was typed after every keystroke, so storing does not wait
        // for the edit to lose focus.
        EXPECT_EQ(TextOf(box.GetAnswer(2)), typed);
    }
    // 700 bytes are stored whole, so the answer edit imposes no length limit.
    User::Paste(form().e_chatanswer5, std::string(700, '\xE9'));
    EXPECT_EQ(TextOf(box.GetAnswer(5)), std::string(700, '\xE9'));
    // Editing answer texts leaves the other answers and the follow-up at answer 2 untouched.
    EXPECT_EQ(TextOf(box.GetAnswer(0)), "Trade");
    EXPECT_EQ(box.GetChild(2), NodeAt(RichEscort));
}

TEST_F(PagesTest, ChatOptionsStoreOnlyForAChatBox)
{
    // With no manuscript loaded, typing and the set-text click must change nothing and open no
    // dialog.
    User::ChooseTab(form().PageControl1, form().tb_chatoptions);
    User::Type(form().e_chatanswer0, "x");
    User::Click(form().btn_chatoptionssetnpctext);

    OpenRich();
    const std::string before = Saved();
    // With no node selected, and then with the Give Exp node selected, the chat page must write
    // nothing; Saved compares every byte.
    User::Type(form().e_chatanswer1, "x");
    User::Click(form().btn_chatoptionssetnpctext);
    ClickItem(RichGiveExp);
    User::ChooseTab(form().PageControl1, form().tb_chatoptions);
    User::Type(form().e_chatanswer1, "x");
    User::Click(form().btn_chatoptionssetnpctext);
    EXPECT_EQ(Saved(), before);
}

// OK stores the dialog's text as typed, whatever its length; the page's
// label shows it only after the next click in the tree.
TEST_F(PagesTest, NpcTextIsSetThroughTheTextDialog)
{
    OpenRich();
    ClickItem(RichChatBox);
    // 1 + 6 + 1 + 1 + 600 = 609 letters, above the 511 the counter names, yet OK stores all of
    // them.
    const std::string longText = "\xA7" "2Hail!\xA7n" + std::string(600, 'z');
    script.ExpectModal(TextEditDlg, [&] {
        EXPECT_EQ(TextEditDlg->e_text->Text(), "Welcome, traveller.");
        User::Paste(TextEditDlg->e_text, longText);
        EXPECT_EQ(TextEditDlg->l_count->Caption(), "Letter count: 609 (max 511)");
        User::Click(TextEditDlg->OKBtn);
    });
    User::Click(form().btn_chatoptionssetnpctext);
    EXPECT_EQ(TextOf(NodeAt<CChatBoxNode>(RichChatBox).GetText()), longText);
    // The label and the tree item keep their old text until the next click in the tree.
    EXPECT_EQ(form().l_chatoptionstext->Caption(), "Welcome, traveller.");
    EXPECT_EQ(Item(RichChatBox)->Text(), "0: Chat Options <0>");

    ClickItem(RichChatBox);
    EXPECT_EQ(form().l_chatoptionstext->Caption(), longText);
    // The caption holds the full text while ShownText ends in 0x85, so the label draws a shortened
    // form.
    EXPECT_EQ(form().l_chatoptionstext->ShownText().back(), '\x85');
}

// The page's label shows as many lines as Qt draws whole in it, and no more.
TEST_F(PagesTest, NpcTextShowsTheLinesItsLabelHoldsWhole)
{
    OpenRich();
    ClickItem(RichChatBox);
    std::string text;
    // Repeating the sentence and cutting it to 260 gives text that wraps over more lines than the
    // label holds.
    while (text.size() < 260)
        text += "I am old, but strong and my arms still row. ";
    text.resize(260);
    script.ExpectModal(TextEditDlg, [&] {
        User::Paste(TextEditDlg->e_text, text);
        User::Click(TextEditDlg->OKBtn);
    });
    User::Click(form().btn_chatoptionssetnpctext);
    ClickItem(RichChatBox);
    const TLabel& label = *form().l_chatoptionstext;
    const std::string shown = label.ShownText();
    EXPECT_TRUE(TestSupport::DrawnWhole(label, shown)) << shown;
    // One more line must no longer fit whole, so the label shows every line that fits and stops
    // there.
    EXPECT_FALSE(TestSupport::DrawnWhole(label, shown + "\nW")) << shown;
}

TEST_F(PagesTest, CancelledTextDialogStoresNothing)
{
    OpenRich();
    ClickItem(RichChatBox);
    // Both Cancel and the window's close box must discard what was typed.
    script.ExpectModal(TextEditDlg, [] {
        User::Type(TextEditDlg->e_text, " changed");
        User::Click(TextEditDlg->CancelBtn);
    });
    User::Click(form().btn_chatoptionssetnpctext);
    script.ExpectModal(TextEditDlg, [] {
        User::Type(TextEditDlg->e_text, " again");
        User::CloseBox(TextEditDlg);
    });
    User::Click(form().btn_chatoptionssetnpctext);
    EXPECT_EQ(TextOf(NodeAt<CChatBoxNode>(RichChatBox).GetText()), "Welcome, traveller.");
}

TEST_F(PagesTest, EmptyNpcTextOpensAnEmptyEdit)
{
    OpenRich();
    ClickItem(RichChatBox);
    script.ExpectModal(TextEditDlg, [] { User::Click(TextEditDlg->CancelBtn); });
    User::Click(form().btn_chatoptionssetnpctext);

    // A new chat box has empty text, so the dialog opens blank with a zero count, and Enter
    // accepts it.
    CreateNew(&TNodeTypeDlg::btn_chatnode);
    ClickItem(0);
    script.ExpectModal(TextEditDlg, [] {
        EXPECT_EQ(TextEditDlg->e_text->Text(), "");
        EXPECT_EQ(TextEditDlg->l_textview->Caption(), "");
        EXPECT_EQ(TextEditDlg->l_count->Caption(), "Letter count: 0 (max 511)");
        User::PressEnter(TextEditDlg);
    });
    User::Click(form().btn_chatoptionssetnpctext);
    EXPECT_EQ(TextOf(NodeAt<CChatBoxNode>(0).GetText()), "");
}

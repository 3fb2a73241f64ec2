/*
 * Tests the text edit dialog on its own: its preview label, its byte counter and the EditText it
 * keeps. Each keystroke or paste updates all three. The preview drops a \xA7 byte followed by a
 * digit, turns \xA7n into a line break and \xA7t into a tab, and leaves any other pair as it is.
 * The counter shows the raw byte count next to a fixed "max 511", even past it. A parameterized
 * table runs each text through one scripted modal run. Further tests check the starting state,
 * keystroke order, what Cancel keeps and how the preview clips.
 */
#include "manuscript_editor/TEDlgUnit.h"
#include "windowing/testing/ScriptedTest.h"

#include "support/DrawnLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Windowing;
using TestSupport::LinesOf;
using Windowing::Testing::User;

namespace {

class TextEditDlgTest : public Windowing::Testing::ScriptedTest {
protected:
    // Only the dialog is created here, not the main forms.
    void SetUp() override { Application.CreateForm(TextEditDlg); }

    TTextEditDlg& dialog() { return *TextEditDlg; }
};

struct PreviewCase {
    const char* name;
    std::string text;
    std::string preview;
};

// The expected counter caption. The number is the raw byte count, so "\xA7" "3Hello" counts 7.
std::string Count(std::size_t bytes) { return "Letter count: " + std::to_string(bytes) + " (max 511)"; }

// Only lowercase n and t and the ten digits make a code. A doubled sign keeps the first sign and
// pairs the second with the 5, and a sign at the end stays. The 600-byte row shows that the
// counter and the text are not capped at 511.
const PreviewCase PreviewCases[] = {
    {"ColourCodeVanishes", "\xA7" "3Hello", "Hello"},
    {"EveryDigitIsAColour", "\xA7" "0a\xA7" "9b", "ab"},
    {"LineBreak", "one\xA7ntwo", "one\ntwo"},
    {"Tab", "a\xA7tb", "a\tb"},
    {"SignAtTheEnd", "end\xA7", "end\xA7"},
    {"DoubledSignThenColour", "\xA7\xA7" "5x", "\xA7x"},
    {"UpperCaseNIsNoCode", "\xA7Nx", "\xA7Nx"},
    {"UpperCaseTIsNoCode", "\xA7T", "\xA7T"},
    {"OtherLetterIsNoCode", "\xA7xy", "\xA7xy"},
    {"WindowsBytesUnchanged", "\x80\x81\x8D\xE9\xFF", "\x80\x81\x8D\xE9\xFF"},
    {"SixHundredBytes", std::string(600, 'w'), std::string(600, 'w')},
};

class Preview : public TextEditDlgTest, public ::testing::WithParamInterface<PreviewCase> {};

}  // namespace

TEST_P(Preview, ShowsTheTextWithCodesAppliedAndCountsEveryByte)
{
    const PreviewCase& row = GetParam();
    // Clearing EditText first makes the pasted text the whole content.
    dialog().EditText = "";
    script.ExpectModal(TextEditDlg, [&] {
        User::Paste(dialog().e_text, row.text);
        EXPECT_EQ(dialog().l_textview->Caption(), row.preview);
        EXPECT_EQ(dialog().l_count->Caption(), Count(row.text.size()));
        User::Click(dialog().OKBtn);
    });
    ASSERT_EQ(dialog().ShowModal(), mrOk);
    // EditText keeps the raw text with its codes, not the preview.
    EXPECT_EQ(dialog().EditText, row.text);
}

INSTANTIATE_TEST_SUITE_P(Texts, Preview, ::testing::ValuesIn(PreviewCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextEditDlgTest, StartsEmptyAndShowsTheGivenText)
{
    // Before any show, the counter reads 0 and the preview is 256 by 369 pixels.
    EXPECT_EQ(dialog().l_count->Caption(), Count(0));
    EXPECT_EQ(dialog().l_textview->Width(), 256);
    EXPECT_EQ(dialog().l_textview->Height(), 369);
    dialog().EditText = "Hi\xA7n\xA7" "2there";
    script.ExpectModal(TextEditDlg, [&] {
        EXPECT_EQ(dialog().e_text->Text(), "Hi\xA7n\xA7" "2there");
        EXPECT_EQ(dialog().l_textview->Caption(), "Hi\nthere");
        // The text is 2 + 2 + 2 + 5 bytes, which makes 11.
        EXPECT_EQ(dialog().l_count->Caption(), Count(11));
        User::PressEnter(TextEditDlg);
    });
    EXPECT_EQ(dialog().ShowModal(), mrOk);
}

TEST_F(TextEditDlgTest, FollowsEveryKeystroke)
{
    script.ExpectModal(TextEditDlg, [&] {
        User::Type(dialog().e_text, "a\xA7");
        // A lone trailing sign shows as itself until the next key arrives.
        EXPECT_EQ(dialog().l_textview->Caption(), "a\xA7");
        EXPECT_EQ(dialog().EditText, "a\xA7");
        User::Type(dialog().e_text, "n");
        EXPECT_EQ(dialog().l_textview->Caption(), "a\n");
        // Here "a", the sign and "n" make three bytes.
        EXPECT_EQ(dialog().l_count->Caption(), Count(3));
        User::Backspace(dialog().e_text, 3);
        EXPECT_EQ(dialog().l_textview->Caption(), "");
        EXPECT_EQ(dialog().l_count->Caption(), Count(0));
        User::Click(dialog().OKBtn);
    });
    EXPECT_EQ(dialog().ShowModal(), mrOk);
    // After three Backspaces, all three bytes are gone and EditText is empty.
    EXPECT_EQ(dialog().EditText, "");
}

// The caller ignores the text after Cancel; the dialog keeps it, and shows
// it again when it is given the same text.
TEST_F(TextEditDlgTest, CancelAndCloseBoxKeepTheEditedText)
{
    dialog().EditText = "old";
    script.ExpectModal(TextEditDlg, [&] {
        User::Click(dialog().e_text);
        User::Type(dialog().e_text, "\xA7t!");
        User::PressEscape(TextEditDlg);
    });
    // Escape returns mrCancel, yet EditText already holds the edited 6 bytes.
    EXPECT_EQ(dialog().ShowModal(), mrCancel);
    EXPECT_EQ(dialog().EditText, "old\xA7t!");

    script.ExpectModal(TextEditDlg, [&] {
        // The kept text shows again with its tab code applied.
        EXPECT_EQ(dialog().l_textview->Caption(), "old\t!");
        EXPECT_EQ(dialog().l_count->Caption(), Count(6));
        User::CloseBox(TextEditDlg);
    });
    EXPECT_EQ(dialog().ShowModal(), mrCancel);
}

// The preview shows the lines it holds whole: a word longer than a line is
// broken, and a text left over ends the last line shown with an ellipsis.
TEST_F(TextEditDlgTest, ThePreviewShowsWholeLines)
{
    // Forty lines, each after the first starting with a tab. That is more than the 369-pixel
    // preview can show.
    std::string fortyLines = "Line 1";
    for (int i = 2; i <= 40; ++i)
        fortyLines += "\xA7n\xA7tLine " + std::to_string(i);
    const std::string longWord(260, 'W');
    dialog().EditText = fortyLines;
    script.ExpectModal(TextEditDlg, [&] {
        const TLabel& preview = *dialog().l_textview;
        std::string shown = preview.ShownText();
        // DrawnWhole confirms the shown text fits the label and that one more line would not.
        EXPECT_TRUE(TestSupport::DrawnWhole(preview, shown)) << shown;
        EXPECT_FALSE(TestSupport::DrawnWhole(preview, shown + "\nW")) << shown;
        EXPECT_EQ(LinesOf(shown)[1], "\tLine 2");
        // The last line shown ends with the \x85 byte because text is left over.
        EXPECT_EQ(shown.back(), '\x85');

        // A 260-letter word is wider than the 256-pixel label, so it must be broken across lines.
        User::Paste(dialog().e_text, longWord);
        shown = preview.ShownText();
        for (const std::string& line : LinesOf(shown))
            EXPECT_LE(TestSupport::DrawnRect(preview, line).width(), preview.Width()) << line;
        std::erase(shown, '\n');
        // Once the breaks are removed the word is complete, so no letter was lost.
        EXPECT_EQ(shown, longWord);
        User::PressEnter(TextEditDlg);
    });
    EXPECT_EQ(dialog().ShowModal(), mrOk);
}

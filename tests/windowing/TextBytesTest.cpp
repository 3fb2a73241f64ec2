// Texts cross the layer as bytes: every byte but 0 comes back unchanged.
#include "windowing/TextBytes.h"
#include "windowing/Windowing.h"
#include "windowing/testing/ScriptedTest.h"

#include "support/QStringPrinting.h"

#include <QListWidget>
#include <QString>

#include <gtest/gtest.h>

using namespace Windowing;

namespace {

// One of each text control, each owned by the form.
class SimpleForm : public TForm {
public:
    SimpleForm()
    {
        edit = new TEdit(this);
        combo = new TComboBox(this);
        label = new TLabel(this);
        list = new TListBox(this);
    }
    TEdit* edit;
    TComboBox* combo;
    TLabel* label;
    TListBox* list;
};

SimpleForm* TheForm = nullptr;

class TextBytes : public Testing::ScriptedTest {
protected:
    // Each test creates the form through Application.CreateForm, which is handed TheForm, so the
    // tests below reach the new form's controls through that pointer.
    void SetUp() override { Application.CreateForm(TheForm); }
};

std::string EveryNonZeroByte()
{
    std::string bytes;
    // Builds bytes 1 through 255, in order; 0 is left out because it is the one byte that need not
    // come back.
    for (int value = 1; value < 256; ++value)
        bytes.push_back(static_cast<char>(value));
    return bytes;
}

TEST_F(TextBytes, EveryNonZeroByteRoundTripsThroughTheTextControls)
{
    const std::string bytes = EveryNonZeroByte();
    TheForm->edit->SetText(bytes);
    TheForm->combo->SetText(bytes);
    TheForm->combo->Items().Add(bytes);
    TheForm->label->SetCaption(bytes);
    EXPECT_EQ(TheForm->edit->Text(), bytes);
    EXPECT_EQ(TheForm->combo->Text(), bytes);
    // Choosing item 0 puts the item's text into the combo box, so the list entry is checked as
    // well as the text set directly.
    TheForm->combo->SetItemIndex(0);
    EXPECT_EQ(TheForm->combo->Text(), bytes);
    EXPECT_EQ(TheForm->label->Caption(), bytes);
    // Also checks the conversion pair on its own, away from any widget.
    EXPECT_EQ(QStringToBytes(BytesToQString(bytes)), bytes);
}

TEST_F(TextBytes, EditsHaveNoLengthLimit)
{
    // One hundred thousand characters, so any length limit on the edit or combo box would cut the
    // text short.
    const std::string longText(100000, 'x');
    TheForm->edit->SetText(longText);
    TheForm->combo->SetText(longText);
    EXPECT_EQ(TheForm->edit->Text(), longText);
    EXPECT_EQ(TheForm->combo->Text(), longText);
}

TEST_F(TextBytes, TypedCharactersBecomeOneByteEach)
{
    // The literal is split so that "1" is not read as part of the hex escape before it. Each typed
    // character must become one byte in Text, while the widget shows the same characters as
    // decoded from UTF-8.
    Testing::User::Type(TheForm->edit, "\xA7" "1\xE9");
    EXPECT_EQ(TheForm->edit->Text().size(), 3u);
    EXPECT_EQ(TheForm->edit->Widget()->property("text").toString(), QString::fromUtf8("§1é"));
}

TEST(TextBytesMapping, MapsTheWindows1252CharactersAndPassesTheUnassignedBytes)
{
    const struct {
        char byte;
        char16_t character;
    } cases[] = {
        {'\x80', u'\u20AC'}, {'\x81', u'\u0081'}, {'\x8D', u'\u008D'}, {'\x8F', u'\u008F'}, {'\x90', u'\u0090'},
        {'\x9D', u'\u009D'}, {'\x9F', u'\u0178'}, {'\xA7', u'\u00A7'}, {'\xE9', u'\u00E9'}, {'\xFF', u'\u00FF'},
        {'\x09', u'\t'},     {'A', u'A'},
    };
    for (const auto& c : cases) {
        // Names the byte as an unsigned number, so a failing case can be told apart from the
        // others.
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.byte)));
        EXPECT_EQ(BytesToQString(std::string(1, c.byte)), QString(QChar(c.character)));
        EXPECT_EQ(QStringToBytes(QString(QChar(c.character))), std::string(1, c.byte));
    }
}

TEST(TextBytesMapping, CharactersWithoutAByteBecomeQuestionMarks)
{
    // Each character without a byte becomes one '?', even one outside the 16-bit range that takes
    // two UTF-16 units.
    EXPECT_EQ(QStringToBytes(QString::fromUtf8("a\u0151b")), "a?b");
    EXPECT_EQ(QStringToBytes(QString::fromUtf8("\U0001F600")), "?");
    // U+0080 has no byte because byte 0x80 maps to U+20AC in the table above.
    EXPECT_EQ(QStringToBytes(QString(QChar(u'\u0080'))), "?");
}

TEST_F(TextBytes, LabelsAndListLinesShowMarkupAsPlainText)
{
    const std::string text = "<b>bold</b> & co";
    TheForm->label->SetCaption(text);
    TheForm->list->Items().Add(text);
    // Labels must use plain text, so markup in a caption is shown as written.
    EXPECT_EQ(TheForm->label->Widget()->property("textFormat").toInt(), Qt::PlainText);
    // fromLatin1 gives the expected text here because the caption is plain ASCII.
    EXPECT_EQ(static_cast<QListWidget*>(TheForm->list->Widget())->item(0)->text(), QString::fromLatin1(text.c_str()));
}

TEST(TextBytesMapping, PathsAreTheFileSystemsBytes)
{
    const std::string path = "/tmp/\xC3\xA9t\xC3\xA9.ymb";
    // Paths take the file system's encoding rather than the one-byte mapping, so each é becomes
    // two bytes.
    EXPECT_EQ(QStringToPath(QString::fromUtf8("/tmp/été.ymb")), path);
}

}  // namespace

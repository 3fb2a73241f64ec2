#include "manuscript_editor/TEDlgUnit.h"

using namespace Windowing;

TTextEditDlg* TextEditDlg = nullptr;

namespace {

// The section sign that starts a code in NPC texts.
constexpr char CodeSign = '\xA7';

const char* const LimitSuffix = " (max 511)";

std::string CountCaption(std::size_t bytes)
{
    return "Letter count: " + std::to_string(bytes) + LimitSuffix;
}

// Line-break and tab codes take effect; colour codes vanish.
std::string PreviewNpcText(const std::string& text)
{
    std::string preview;
    std::size_t i = 0;
    while (i < text.size()) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] != CodeSign) {
            preview += text[i];
            i += 1;
        } else if (next >= '0' && next <= '9') {
            i += 2;
        } else if (next == 'n') {
            preview += '\n';
            i += 2;
        } else if (next == 't') {
            preview += '\t';
            i += 2;
        } else {
            // Not a code: the sign stays and the next byte is read on its own.
            preview += CodeSign;
            i += 1;
        }
    }
    return preview;
}

}  // namespace

TTextEditDlg::TTextEditDlg()
{
    SetCaption("Text Edit");
    SetBorderStyle(bsDialog);
    SetClientSize(397, 547);

    Bevel1 = Place<TBevel>(this, 10, 8, 377, 497);
    Bevel1->SetShape(bsFrame);
    l_textview = AddWrappingLabel(this, "", 24, 16, 256, 369);
    l_text = AddLabel(this, "Enter text here:", 24, 392, 0, 0);
    e_text = Place<TEdit>(this, 24, 408, 349, 21);
    l_count = AddLabel(this, CountCaption(0), 24, 436, 0, 0);
    Bevel2 = Place<TBevel>(this, 24, 456, 349, 2);
    Bevel2->SetShape(bsTopLine);
    l_info = AddWrappingLabel(this,
        "Note: This editor is only meant to give you some help to find new-line and color errors, but wont give "
        "you an exact view on how it looks in-game.",
        24, 464, 349, 33);
    OKBtn = AddButton(this, "OK", 118, 514, 75, 25);
    OKBtn->SetModalResult(mrOk);
    OKBtn->SetDefault(true);
    CancelBtn = AddButton(this, "Cancel", 204, 514, 75, 25);
    CancelBtn->SetModalResult(mrCancel);
    CancelBtn->SetCancel(true);

    OnShow = Bind(this, &TTextEditDlg::FormShow);
    e_text->OnChange = Bind(this, &TTextEditDlg::e_textChange);
}

// The same text as the edit holds fires no change: preview and count
// already belong to it.
void TTextEditDlg::FormShow(TObject*)
{
    e_text->SetText(EditText);
}

void TTextEditDlg::e_textChange(TObject*)
{
    const std::string text = e_text->Text();
    l_textview->SetCaption(PreviewNpcText(text));
    EditText = text;
    l_count->SetCaption(CountCaption(text.size()));
}

/*
 * Builds the dialog that chooses the column groups for the HTML summary. It has four check boxes,
 * a note and OK and Cancel buttons, and the buttons close the dialog through their modal results.
 * Every box starts checked, matching the defaults of SHtmlColumnGroups.
 */
#include "creature_editor/HtmlDlgUnit.h"

using namespace Windowing;

THTLMDialog* HTLMDialog = nullptr;

namespace {

// Places a box at the shared left edge and width and checks it, so that a first use includes every
// group.
TCheckBox* AddCheckedBox(TControl* parent, const char* caption, int top)
{
    auto* box = Place<TCheckBox>(parent, 16, top, 177, 17);
    box->SetCaption(caption);
    box->SetChecked(true);
    return box;
}

}  // namespace

THTLMDialog::THTLMDialog()
{
    SetCaption("Output HTML Overview");
    SetBorderStyle(bsDialog);
    SetClientSize(210, 199);

    Bevel1 = Place<TBevel>(this, 8, 8, 194, 153);
    Bevel1->SetShape(bsFrame);
    cb_stats = AddCheckedBox(this, "Include Stats", 16);
    cb_movement = AddCheckedBox(this, "Include Movement Info", 36);
    cb_attack = AddCheckedBox(this, "Include Attack Info", 56);
    cb_loot = AddCheckedBox(this, "Include Loot Info", 76);
    Label1 = AddWrappingLabel(this, "Note: The monsters will be chosen and sorted according to the settings in the main view.",
                              16, 104, 177, 52);

    OKBtn = AddButton(this, "OK", 24, 168, 75, 25);
    OKBtn->SetModalResult(mrOk);
    OKBtn->SetDefault(true);
    CancelBtn = AddButton(this, "Cancel", 112, 168, 75, 25);
    CancelBtn->SetModalResult(mrCancel);
    CancelBtn->SetCancel(true);

    OKBtn->OnClick = Bind(this, &THTLMDialog::OKBtnClick);
}

void THTLMDialog::OKBtnClick(TObject*) {}

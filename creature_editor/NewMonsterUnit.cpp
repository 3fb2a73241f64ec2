/*
 * Creates a new monster type under a data name that the user types. FormShow fills in the name of
 * TemplateMonster, if there is one, and clears NewMonster. OKBtnClick checks the name's length,
 * builds a record (a copy of the template when one is set) and adds it to MonsterBundle.
 * NewMonster is set and the dialog closes with OK only when the bundle accepts the record.
 */
#include "creature_editor/NewMonsterUnit.h"

#include "rpgsystem/Names.h"

#include <memory>

using namespace Windowing;
using RpgSystem::CMonsterType;

TNewMonsterDlg* NewMonsterDlg = nullptr;

namespace {

// The longest accepted data name, one less than the name field width.
constexpr int MaxNameLength = Basic::CBinFile::NameWidth - 1;

}  // namespace

TNewMonsterDlg::TNewMonsterDlg()
{
    SetCaption("New Monster");
    SetBorderStyle(bsDialog);
    SetClientSize(313, 108);
    Bevel1 = new TBevel(this);
    Bevel1->SetBounds(8, 8, 297, 57);
    le_itemdataname = new TLabeledEdit(this);
    le_itemdataname->SetBounds(16, 32, 281, 21);
    le_itemdataname->SetLabelCaption("Item Dataname");
    le_itemdataname->SetLabelPosition(lpAbove);
    OKBtn = new TButton(this);
    OKBtn->SetBounds(151, 76, 75, 25);
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn = new TButton(this);
    CancelBtn->SetBounds(230, 76, 75, 25);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);

    OnShow = Bind(this, &TNewMonsterDlg::FormShow);
    OKBtn->OnClick = Bind(this, &TNewMonsterDlg::OKBtnClick);
    CancelBtn->OnClick = Bind(this, &TNewMonsterDlg::CancelBtnClick);
}

void TNewMonsterDlg::FormShow(TObject*)
{
    le_itemdataname->SetText(TemplateMonster ? TemplateMonster->DataName : "");
    // Reset on each show, so a cancel leaves NewMonster null.
    NewMonster = nullptr;
}

void TNewMonsterDlg::OKBtnClick(TObject*)
{
    // Cleared first, so every early return below keeps the dialog open.
    SetModalResult(mrNone);
    if (!MonsterBundle)
        return;
    const std::string name = le_itemdataname->Text();
    if (name.empty() || name.size() > MaxNameLength) {
        Application.MessageBox("The name must be at least 1 letter, and max 31 letters, long", "Error",
                               MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The unique_ptr deletes the record on any rejection; release runs only once the bundle has
    // accepted it.
    auto record = std::make_unique<CMonsterType>();
    if (TemplateMonster)
        record->CopyFrom(*TemplateMonster);
    // The copied template's name is overwritten, so only the data name differs from the template.
    RpgSystem::CopyName(record->DataName, name.c_str());
    if (!MonsterBundle->AddMonsterType(record.get())) {
        Application.MessageBox("The name must be unique", "Error", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    NewMonster = record.release();
    SetModalResult(mrOk);
}

void TNewMonsterDlg::CancelBtnClick(TObject*)
{
    SetModalResult(mrCancel);
}

/*
 * Edits the families of a lent monster bundle. A table of rows ties each value's edits, label and
 * handlers to a family field, so creation, binding, display and storing each run one loop over it,
 * and BaseValue and PerLevelValue turn a row number into that field. Clicking a family points
 * CurrentFamily at it and fills the edits under the Updating guard; each edit's change handler
 * then writes straight into that family. Showing the form sorts the bundle's families by name and
 * rebuilds the list.
 */
#include "creature_editor/FamilyBalanceUnit.h"

#include "rpgsystem/Names.h"

#include <algorithm>
#include <cstring>

using namespace Windowing;
using RpgSystem::CMonsterFamily;

TMonsterBalanceForm* MonsterBalanceForm = nullptr;

namespace {

using BaseEdit = TLabeledEdit* TMonsterBalanceForm::*;
using PerLevelEdit = TEdit* TMonsterBalanceForm::*;
using Handler = void (TMonsterBalanceForm::*)(TObject*);

// One row of the family values: the base edit and its label, the per-level
// edit (none for the experience factor) and their handlers. Rows 0 to 10
// are the stats in their order, then the hit points, then the experience.
struct SValueRow {
    const char* caption;
    BaseEdit base;
    Handler baseChange;
    PerLevelEdit perLevel;
    // Null for the experience row, which has no per-level value; every loop checks it before use.
    Handler perLevelChange;
};

using F = TMonsterBalanceForm;
// The order fixes each row's number, which BaseValue and PerLevelValue turn into a field, so
// moving a row here changes which field its edits show and store.
const SValueRow ValueRows[] = {
    {"Attack Rating:", &F::le_ar, &F::le_arChange, &F::e_ar, &F::e_arChange},
    {"Cast Rating:", &F::le_cr, &F::le_crChange, &F::e_cr, &F::e_crChange},
    {"Mininum Damage:", &F::le_mindmg, &F::le_mindmgChange, &F::e_mindmg, &F::e_mindmgChange},
    {"Maximum Damage:", &F::le_maxdmg, &F::le_maxdmgChange, &F::e_maxdmg, &F::e_maxdmgChange},
    {"Armor Class:", &F::le_ac, &F::le_acChange, &F::e_ac, &F::e_acChange},
    {"Resist White:", &F::le_rw, &F::le_rwChange, &F::e_rw, &F::e_rwChange},
    {"Resist Red:", &F::le_rr, &F::le_rrChange, &F::e_rr, &F::e_rrChange},
    {"Resist Green:", &F::le_rg, &F::le_rgChange, &F::e_rg, &F::e_rgChange},
    {"Resist Blue:", &F::le_rb, &F::le_rbChange, &F::e_rb, &F::e_rbChange},
    {"Resist Yellow:", &F::le_ry, &F::le_ryChange, &F::e_ry, &F::e_ryChange},
    {"Damage Reduction:", &F::le_dr, &F::le_drChange, &F::e_dr, &F::e_drChange},
    {"Health Points:", &F::le_hp, &F::le_hpChange, &F::e_hp, &F::e_hpChange},
    {"Experience Multiplier:", &F::le_exp, &F::le_expChange, nullptr, nullptr},
};
// The hit point row follows the stat rows; the row after it holds the experience factor.
constexpr int HitPointRow = CMonsterFamily::StatCount;

float& BaseValue(CMonsterFamily& family, int row)
{
    if (row < HitPointRow)
        return family.BaseValues[row];
    // Example: row HitPointRow gives HpBase, and row HitPointRow + 1 gives ExpFactor.
    return row == HitPointRow ? family.HpBase : family.ExpFactor;
}

float& PerLevelValue(CMonsterFamily& family, int row)
{
    // Every row past the stats maps to HpPerLevel; both callers reach this only for rows that have
    // a per-level edit, so the experience row is not passed here.
    return row < HitPointRow ? family.PerLevelValues[row] : family.HpPerLevel;
}

bool FamilyNameLess(const CMonsterFamily* a, const CMonsterFamily* b)
{
    // Orders families by name as C strings; std::sort is not stable, so families with equal names
    // keep no defined order among themselves.
    return std::strcmp(a->Name, b->Name) < 0;
}

std::string FamilyLine(int index, const CMonsterFamily& family)
{
    // Example: index 3 and name Wolves give "3: Wolves"; the number is the family's place after
    // sorting.
    return IntToStr(index) + ": " + family.Name;
}

const char* Text(const Basic::CCharString& text)
{
    // A null buffer shows as an empty text.
    return text.GetBuffer() ? text.GetBuffer() : "";
}

constexpr int RowHeight = 24;
// Rows start 36 below the group box top and sit 24 apart, so the 13 rows end with the experience
// row at 324.
constexpr int FirstRowTop = 36;

}  // namespace

TMonsterBalanceForm::TMonsterBalanceForm()
{
    SetCaption("Monster Balance Families");
    SetOuterSize(707, 509);
    CreateFamilyList();
    btn_ok = AddButton(this, "Ok", 536, 440, 73, 25);
    btn_ok->SetModalResult(mrOk);
    btn_cancel = AddButton(this, "Cancel", 616, 440, 73, 25);
    btn_cancel->SetModalResult(mrCancel);
    gb_familyname = AddGroupBox(this, "Family Name", 240, 8, 289, 49);
    e_familyname = Place<TEdit>(gb_familyname, 8, 16, 273, 21);
    e_familyname->SetText("e_familyname");
    CreateValueEdits();
    CreateNotes();
    // Bound last, after every edit exists, because the binding loop reaches the edits through the
    // members that CreateValueEdits filled.
    BindHandlers();
}

TMonsterBalanceForm::~TMonsterBalanceForm() = default;

void TMonsterBalanceForm::CreateFamilyList()
{
    gb_families = AddGroupBox(this, "Available Families", 8, 8, 225, 457);
    lb_families = Place<TListBox>(gb_families, 8, 16, 209, 401);
    btn_addnew = AddButton(gb_families, "Add New", 8, 424, 97, 25);
    Button1 = AddButton(gb_families, "Delete", 112, 424, 105, 25);
}

void TMonsterBalanceForm::CreateValueEdits()
{
    gb_familyvalues = AddGroupBox(this, "Family Values", 240, 64, 289, 401);
    Label1 = AddLabel(gb_familyvalues, "Base:", 136, 16, 27, 13);
    Label2 = AddLabel(gb_familyvalues, "Multiplier:", 208, 16, 49, 13);
    int top = FirstRowTop;
    for (const SValueRow& row : ValueRows) {
        TLabeledEdit* base = Place<TLabeledEdit>(gb_familyvalues, 136, top, 65, 21);
        base->SetLabelCaption(row.caption);
        base->SetLabelPosition(lpLeft);
        // Writes the new edit into the form member the row names, which is how BindHandlers,
        // UpdateFamilyControls and StoreValue later find it.
        this->*row.base = base;
        if (row.perLevel)
            this->*row.perLevel = Place<TEdit>(gb_familyvalues, 208, top, 65, 21);
        top += RowHeight;
    }
}

void TMonsterBalanceForm::CreateNotes()
{
    gb_designnotes = AddGroupBox(this, "Design Notes", 536, 8, 153, 425);
    e_designnotes = Place<TEdit>(gb_designnotes, 8, 16, 137, 21);
    e_designnotes->SetText("e_designnotes");
    l_designnotes = AddWrappingLabel(gb_designnotes, "l_designnotes", 8, 44, 137, 373);
}

void TMonsterBalanceForm::BindHandlers()
{
    OnShow = Bind(this, &TMonsterBalanceForm::FormShow);
    lb_families->OnClick = Bind(this, &TMonsterBalanceForm::lb_familiesClick);
    btn_addnew->OnClick = Bind(this, &TMonsterBalanceForm::btn_addnewClick);
    Button1->OnClick = Bind(this, &TMonsterBalanceForm::Button1Click);
    e_familyname->OnChange = Bind(this, &TMonsterBalanceForm::e_familynameChange);
    e_designnotes->OnChange = Bind(this, &TMonsterBalanceForm::e_designnotesChange);
    // Each edit gets its own handler, and that handler passes the same edit to StoreValue.
    for (const SValueRow& row : ValueRows) {
        (this->*row.base)->OnChange = Bind(this, row.baseChange);
        if (row.perLevel)
            (this->*row.perLevel)->OnChange = Bind(this, row.perLevelChange);
    }
}

void TMonsterBalanceForm::ForgetBundle()
{
    // Both are cleared together, since CurrentFamily points into the bundle.
    MonsterBundle = nullptr;
    CurrentFamily = nullptr;
}

std::string TMonsterBalanceForm::FloatToText(float value)
{
    return FormatFixed2(static_cast<double>(value));
}

// The bundle keeps the sorted order, so the next save writes it.
void TMonsterBalanceForm::RefreshFamilyList()
{
    lb_families->Items().Clear();
    if (!MonsterBundle)
        return;
    RpgSystem::TDMonsterFamilyVec& families = MonsterBundle->GetFamilies();
    // Sorts the bundle's own vector of pointers, so CurrentFamily still points at the same family
    // while the list line numbers now follow name order.
    std::sort(families.begin(), families.end(), FamilyNameLess);
    for (int i = 0; i < static_cast<int>(families.size()); ++i)
        lb_families->Items().Add(FamilyLine(i, *families[i]));
}

void TMonsterBalanceForm::UpdateFamilyControls()
{
    // Created on first use so the edits have values to show before any family is chosen.
    if (!DefaultFamily)
        DefaultFamily = std::make_unique<CMonsterFamily>();
    CMonsterFamily& shown = CurrentFamily ? *CurrentFamily : *DefaultFamily;
    // Setting texts fires the change handlers; with Updating set they return at once, so showing a
    // family writes nothing back into it.
    UpdatingScope updating(Updating);
    e_familyname->SetText(shown.Name);
    for (int row = 0; row < static_cast<int>(std::size(ValueRows)); ++row) {
        (this->*ValueRows[row].base)->SetText(FloatToText(BaseValue(shown, row)));
        if (ValueRows[row].perLevel)
            (this->*ValueRows[row].perLevel)->SetText(FloatToText(PerLevelValue(shown, row)));
    }
    e_designnotes->SetText(Text(shown.Notes));
    l_designnotes->SetCaption(e_designnotes->Text());
}

// The edits keep what they showed last, and the chosen family stays.
void TMonsterBalanceForm::FormShow(TObject*) { RefreshFamilyList(); }

void TMonsterBalanceForm::lb_familiesClick(TObject*)
{
    if (!MonsterBundle)
        return;
    // The family is fetched from the bundle by the clicked line's number, which matches the
    // bundle's order because RefreshFamilyList sorted the bundle before listing it.
    CurrentFamily = MonsterBundle->GetFamily(lb_families->ItemIndex());
    UpdateFamilyControls();
}

// A second family with an empty name is refused without a message; the new
// family is not chosen.
void TMonsterBalanceForm::btn_addnewClick(TObject*)
{
    if (!MonsterBundle)
        return;
    auto family = std::make_unique<CMonsterFamily>();
    // The bundle takes ownership only when AddFamily succeeds; otherwise the unique_ptr frees the
    // unused family on return.
    if (MonsterBundle->AddFamily(family.get()))
        family.release();
    RefreshFamilyList();
}

// Deletes the family shown, whatever other family shares its name.
void TMonsterBalanceForm::Button1Click(TObject*)
{
    if (!MonsterBundle || !CurrentFamily)
        return;
    MonsterBundle->DeleteFamily(CurrentFamily);
    // The deleted family is forgotten before the refresh, and every change handler checks
    // CurrentFamily, so none writes into it.
    CurrentFamily = nullptr;
    RefreshFamilyList();
}

void TMonsterBalanceForm::e_familynameChange(TObject*)
{
    if (!CurrentFamily || Updating)
        return;
    // The text is copied into the family's name field through CopyName; the list line is rewritten
    // in place and is not re-sorted until the list is rebuilt on the next show.
    RpgSystem::CopyName(CurrentFamily->Name, e_familyname->Text().c_str());
    const int line = lb_families->ItemIndex();
    if (line >= 0)
        lb_families->Items().Put(line, FamilyLine(line, *CurrentFamily));
}

void TMonsterBalanceForm::e_designnotesChange(TObject*)
{
    if (!CurrentFamily || Updating)
        return;
    // The notes are copied into the family and mirrored in the wrapping label.
    CurrentFamily->Notes = e_designnotes->Text().c_str();
    l_designnotes->SetCaption(e_designnotes->Text());
}

void TMonsterBalanceForm::StoreValue(const TEdit* edit)
{
    if (!CurrentFamily || Updating)
        return;
    // Searches the rows for the edit that changed and stores into its base or per-level field.
    // Example: e_hp matches row HitPointRow's per-level edit and sets HpPerLevel.
    for (int row = 0; row < static_cast<int>(std::size(ValueRows)); ++row) {
        if (this->*ValueRows[row].base == edit)
            BaseValue(*CurrentFamily, row) = TextToFloat(edit->Text());
        else if (ValueRows[row].perLevel && this->*ValueRows[row].perLevel == edit)
            PerLevelValue(*CurrentFamily, row) = TextToFloat(edit->Text());
    }
}

// Each handler names its own edit, since StoreValue finds the row by comparing edit pointers.
void TMonsterBalanceForm::le_arChange(TObject*) { StoreValue(le_ar); }
void TMonsterBalanceForm::e_arChange(TObject*) { StoreValue(e_ar); }
void TMonsterBalanceForm::le_crChange(TObject*) { StoreValue(le_cr); }
void TMonsterBalanceForm::e_crChange(TObject*) { StoreValue(e_cr); }
void TMonsterBalanceForm::le_mindmgChange(TObject*) { StoreValue(le_mindmg); }
void TMonsterBalanceForm::e_mindmgChange(TObject*) { StoreValue(e_mindmg); }
void TMonsterBalanceForm::le_maxdmgChange(TObject*) { StoreValue(le_maxdmg); }
void TMonsterBalanceForm::e_maxdmgChange(TObject*) { StoreValue(e_maxdmg); }
void TMonsterBalanceForm::le_acChange(TObject*) { StoreValue(le_ac); }
void TMonsterBalanceForm::e_acChange(TObject*) { StoreValue(e_ac); }
void TMonsterBalanceForm::le_rwChange(TObject*) { StoreValue(le_rw); }
void TMonsterBalanceForm::e_rwChange(TObject*) { StoreValue(e_rw); }
void TMonsterBalanceForm::le_rrChange(TObject*) { StoreValue(le_rr); }
void TMonsterBalanceForm::e_rrChange(TObject*) { StoreValue(e_rr); }
void TMonsterBalanceForm::le_rgChange(TObject*) { StoreValue(le_rg); }
void TMonsterBalanceForm::e_rgChange(TObject*) { StoreValue(e_rg); }
void TMonsterBalanceForm::le_rbChange(TObject*) { StoreValue(le_rb); }
void TMonsterBalanceForm::e_rbChange(TObject*) { StoreValue(e_rb); }
void TMonsterBalanceForm::le_ryChange(TObject*) { StoreValue(le_ry); }
void TMonsterBalanceForm::e_ryChange(TObject*) { StoreValue(e_ry); }
void TMonsterBalanceForm::le_drChange(TObject*) { StoreValue(le_dr); }
void TMonsterBalanceForm::e_drChange(TObject*) { StoreValue(e_dr); }
void TMonsterBalanceForm::le_hpChange(TObject*) { StoreValue(le_hp); }
void TMonsterBalanceForm::e_hpChange(TObject*) { StoreValue(e_hp); }
void TMonsterBalanceForm::le_expChange(TObject*) { StoreValue(le_exp); }

/*
 * Implements the item type chooser. A bundle is loaded through an open dialog, and its item types
 * are listed filtered by main and sub category and sorted by name or by level. FormShow loads a
 * bundle on the first show only. The combo boxes and radio buttons each call RefreshList, which
 * rebuilds the list from the bundle. OK copies the chosen line into SelectedItem and refuses to
 * close while no line is chosen.
 */
#include "creature_editor/ItemListDlg.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace Windowing;
using RpgSystem::CItemType;

TMonsterDlg* MonsterDlg = nullptr;

namespace {

// The index of an item is the main category number it filters on.
const char* const MainCategories[] = {
    "General", "Weapons", "Shields", "Armor", "Helms", "Gloves", "Boots", "Rings",
    "Neck Items", "Food Items", "Scrolls", "Mounts", "Ammo", "Light", "All",
};
// The "All" entry (index 14) lies beyond this, so choosing it turns filtering off.
constexpr int LastMainCategory = 13;

// The sub categories of each main category; the index of an item is the
// sub category number it filters on.
const std::vector<std::vector<const char*>> SubCategories = {
    {"Valuables", "Materials", "Junk", "Household"},
    {"Daggers", "Small Crushing", "Large Crushing", "Spears", "Small Swords", "Swords (not used)", "Large Swords",
     "Small Axes", "Large Axes", "Shortbows", "Longbows", "Crossbows", "Slings", "Throwing", "Non-violent"},
    {"Small Shields", "Large Shields"},
    {"Clothing", "Light Armor", "Medium Armor", "Heavy Armor", "Robes"},
    {"Helm", "Crown", "Diadem"},
    {},
    {},
    {},
    {"Amulet", "Necklace"},
    {"Food", "Potion", "Toxic"},
    {"Skillscroll", "Spell (not used)"},
    {},
    {"Arrows", "Bolts", "Bullets"},
    {"Torches", "Laterns"},
};

bool ItemNameLess(const CItemType* a, const CItemType* b)
{
    return std::strcmp(a->Name, b->Name) < 0;
}

// Equal levels are ordered by name, so items of the same level always come out in one order.
bool ItemLevelLess(const CItemType* a, const CItemType* b)
{
    if (a->Level != b->Level)
        return a->Level < b->Level;
    return ItemNameLess(a, b);
}

// Every item when no main category is chosen (or "All").
bool Listed(const CItemType& item, int main, int sub)
{
    // An index of -1 (nothing chosen) and 14 ("All") both fall in this case.
    if (main < 0 || main > LastMainCategory)
        return true;
    // A sub index of -1 accepts every sub category of the chosen main category.
    return item.MainCategory == main && (sub < 0 || item.SubCategory == sub);
}

}  // namespace

TMonsterDlg::TMonsterDlg()
{
    SetCaption("Choose Item");
    SetBorderStyle(bsDialog);
    SetClientSize(309, 395);

    Bevel1 = Place<TBevel>(this, 4, 4, 301, 351);
    Bevel1->SetShape(bsFrame);
    lb_items = Place<TListBox>(this, 8, 8, 193, 343);
    GroupBox1 = AddGroupBox(this, "Sort by", 208, 8, 93, 57);
    rb_sortname = Place<TRadioButton>(GroupBox1, 8, 16, 77, 17);
    rb_sortname->SetCaption("Name");
    rb_sortname->SetChecked(true);
    rb_sortlevel = Place<TRadioButton>(GroupBox1, 8, 34, 77, 17);
    rb_sortlevel->SetCaption("Level");
    cmb_listmain = Place<TComboBox>(this, 208, 72, 93, 21);
    for (const char* category : MainCategories)
        cmb_listmain->Items().Add(category);
    // Whether this text selects the "All" line or leaves the index at -1, Listed lists every item.
    cmb_listmain->SetText("All");
    cmb_listsub = Place<TComboBox>(this, 208, 100, 93, 21);
    btn_reload = AddButton(this, "Reload Items", 208, 128, 93, 25);
    OKBtn = AddButton(this, "OK", 136, 362, 75, 25);
    OKBtn->SetModalResult(mrOk);
    OKBtn->SetDefault(true);
    CancelBtn = AddButton(this, "Cancel", 224, 362, 75, 25);
    CancelBtn->SetModalResult(mrCancel);
    CancelBtn->SetCancel(true);

    od_openitems = new TOpenDialog(this);
    od_openitems->SetFilter("Ysmeral Item Bundle (*.yib)|*.yib");
    od_openitems->SetDefaultExt(".yib");
    od_openitems->SetOptions(ofHideReadOnly | ofFileMustExist | ofEnableSizing);

    OnShow = Bind(this, &TMonsterDlg::FormShow);
    rb_sortname->OnClick = Bind(this, &TMonsterDlg::rb_sortnameClick);
    rb_sortlevel->OnClick = Bind(this, &TMonsterDlg::rb_sortlevelClick);
    cmb_listmain->OnChange = Bind(this, &TMonsterDlg::cmb_listmainChange);
    cmb_listsub->OnChange = Bind(this, &TMonsterDlg::cmb_listsubChange);
    btn_reload->OnClick = Bind(this, &TMonsterDlg::btn_reloadClick);
    OKBtn->OnClick = Bind(this, &TMonsterDlg::OKBtnClick);
    CancelBtn->OnClick = Bind(this, &TMonsterDlg::CancelBtnClick);
}

TMonsterDlg::~TMonsterDlg() = default;

// A loaded bundle is not listed again: the list shows what it showed last.
void TMonsterDlg::FormShow(TObject*)
{
    // The name is cleared first, so a cancelled show hands back an empty string.
    SelectedItem.clear();
    if (!ItemBundle)
        btn_reloadClick(this);
    // Still null when the user cancels the file dialog or the load fails, so the dialog closes at
    // once with Cancel.
    if (!ItemBundle)
        SetModalResult(mrCancel);
}

void TMonsterDlg::btn_reloadClick(TObject*)
{
    if (!od_openitems->Execute())
        return;
    // The old bundle is replaced before the load, so a failed load leaves no bundle at all and the
    // next show asks for a file again.
    ItemBundle = std::make_unique<RpgSystem::CItemTypeBundle>();
    if (ItemBundle->LoadFile(od_openitems->FileName().c_str()) == Basic::EFileResult::Done) {
        RefreshList();
        return;
    }
    ItemBundle.reset();
    Application.MessageBox("Unable to read item bundle!", "Error", MB_OK | MB_ICONEXCLAMATION);
}

void TMonsterDlg::RefreshList()
{
    if (!ItemBundle)
        return;
    lb_items->Items().Clear();
    RpgSystem::TDItemTypeVec& items = ItemBundle->GetItemTypes();
    // GetItemTypes returns a reference, so this sorts the bundle's own vector in place, not a
    // copy.
    std::sort(items.begin(), items.end(), rb_sortname->Checked() ? ItemNameLess : ItemLevelLess);
    const int main = cmb_listmain->ItemIndex();
    const int sub = cmb_listsub->ItemIndex();
    for (const CItemType* item : items) {
        if (Listed(*item, main, sub))
            lb_items->Items().Add(item->Name);
    }
}

void TMonsterDlg::cmb_listmainChange(TObject*)
{
    // The sub index is reset before the lines are cleared, so RefreshList sees -1 and applies no
    // sub filter.
    cmb_listsub->SetItemIndex(-1);
    cmb_listsub->Items().Clear();
    const int main = cmb_listmain->ItemIndex();
    // The bound keeps "All" (14) and -1 from indexing past the 14 entries of SubCategories; both
    // leave the sub list empty.
    if (main >= 0 && main <= LastMainCategory) {
        for (const char* sub : SubCategories[main])
            cmb_listsub->Items().Add(sub);
    }
    RefreshList();
}

void TMonsterDlg::cmb_listsubChange(TObject*) { RefreshList(); }
void TMonsterDlg::rb_sortnameClick(TObject*) { RefreshList(); }
void TMonsterDlg::rb_sortlevelClick(TObject*) { RefreshList(); }

// Without a chosen line the dialog stays open.
void TMonsterDlg::OKBtnClick(TObject*)
{
    const int line = lb_items->ItemIndex();
    if (line < 0) {
        // Replacing the OK button's result with mrNone keeps the dialog open.
        SetModalResult(mrNone);
        return;
    }
    // The text is taken from the list line, so it is the item's name as listed.
    SelectedItem = lb_items->Items()[line];
}

void TMonsterDlg::CancelBtnClick(TObject*) { SetModalResult(mrCancel); }

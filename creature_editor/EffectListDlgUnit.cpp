/*
 * Builds the effect chooser: the constructor lays out a list, a reload button and three filter
 * combos, then binds their handlers. A reload asks for a bundle file, replaces EffectBundle and
 * refills the list through RefreshList, which runs Listed on each effect type with the three combo
 * indices; every combo change refills the list the same way. A click copies the clicked line's
 * text into SelectedEffect, which the caller reads after OK.
 */
#include "creature_editor/EffectListDlgUnit.h"

using namespace Windowing;
using RpgSystem::CEffectType;

TEffectListDlg* EffectListDlg = nullptr;

namespace {

// The index of an item is the number stored in the effect record; the last
// item of each list, "All", lets every effect through.
const char* const Alignments[] = {"Offensive", "Defensive", "Neutral", "Other", "All"};
const char* const Colors[] = {"White", "Red", "Green", "Blue", "Yellow", "All"};
const char* const Types[] = {
    "Unknown", "Heal", "Harm", "Cure Poison", "Cause Poison", "Cure Disease", "Cause Disease", "Boost",
    "Weaken", "Light", "Identify", "Summon", "Teleport", "Regenerate", "Nightmare", "Transparent Damage",
    "Boost Percent", "Weaken Percent", "Improve Attack Speed", "Reduce Attack Speed", "Movement Speed", "All",
};
constexpr int AllAlignments = 4;
constexpr int AllColors = 5;
constexpr int LastType = 20;

// Fills a combo from a fixed list and selects its last item, so each filter starts at its "All"
// entry; N is deduced from the array, so the index stays right whatever the list's length.
template <int N>
TComboBox* AddFilter(TControl* parent, const char* const (&items)[N], int top)
{
    auto* combo = Place<TComboBox>(parent, 8, top, 167, 21);
    for (const char* item : items)
        combo->Items().Add(item);
    combo->SetItemIndex(N - 1);
    return combo;
}

// An index equal to the "All" position passes any value for that field. Example: alignment 4,
// color 1 and type 21 list every Red effect, whatever its alignment and type.
bool Listed(const CEffectType& effect, int alignment, int color, int type)
{
    return (alignment == AllAlignments || effect.Alignment == alignment) &&
           (color == AllColors || effect.Color == color) && (type > LastType || effect.Type == type);
}

}  // namespace

TEffectListDlg::TEffectListDlg()
{
    SetCaption("Choose Effect");
    SetBorderStyle(bsDialog);
    SetClientSize(183, 502);

    Bevel1 = Place<TBevel>(this, 4, 4, 175, 459);
    Bevel1->SetShape(bsFrame);
    lb_effects = Place<TListBox>(this, 8, 8, 167, 329);
    btn_reloadlist = AddButton(this, "Reload List...", 8, 344, 167, 25);
    cmb_alignment = AddFilter(this, Alignments, 376);
    cmb_color = AddFilter(this, Colors, 404);
    cmb_type = AddFilter(this, Types, 432);
    OKBtn = AddButton(this, "OK", 8, 470, 75, 25);
    OKBtn->SetModalResult(mrOk);
    OKBtn->SetDefault(true);
    CancelBtn = AddButton(this, "Cancel", 100, 470, 75, 25);
    CancelBtn->SetModalResult(mrCancel);
    CancelBtn->SetCancel(true);

    od_openeffects = new TOpenDialog(this);
    od_openeffects->SetFilter("Ysmeral Effect Bundle (*.yeb)|*.yeb");
    od_openeffects->SetDefaultExt(".yeb");

    OnShow = Bind(this, &TEffectListDlg::FormShow);
    lb_effects->OnClick = Bind(this, &TEffectListDlg::lb_effectsClick);
    btn_reloadlist->OnClick = Bind(this, &TEffectListDlg::btn_reloadlistClick);
    cmb_alignment->OnChange = Bind(this, &TEffectListDlg::cmb_alignmentChange);
    cmb_color->OnChange = Bind(this, &TEffectListDlg::cmb_colorChange);
    cmb_type->OnChange = Bind(this, &TEffectListDlg::cmb_typeChange);
}

TEffectListDlg::~TEffectListDlg() = default;

// A loaded bundle is not listed again; the list and the last choice stay.
void TEffectListDlg::FormShow(TObject*)
{
    if (!EffectBundle)
        btn_reloadlistClick(this);
}

// The reader is all or nothing: a file it cannot read gives an empty list.
void TEffectListDlg::btn_reloadlistClick(TObject*)
{
    if (!od_openeffects->Execute())
        return;
    // The bundle is replaced before loading, so a failed read leaves an empty bundle rather than
    // the previous one, and the old choice is cleared with it.
    EffectBundle = std::make_unique<RpgSystem::CEffectTypeBundle>();
    SelectedEffect.clear();
    EffectBundle->LoadFile(od_openeffects->FileName().c_str());
    RefreshList();
}

void TEffectListDlg::RefreshList()
{
    // The list is emptied before the null check, so with no bundle it shows nothing.
    lb_effects->Items().Clear();
    if (!EffectBundle)
        return;
    const int alignment = cmb_alignment->ItemIndex();
    const int color = cmb_color->ItemIndex();
    const int type = cmb_type->ItemIndex();
    for (const CEffectType* effect : EffectBundle->GetEffectTypes()) {
        if (Listed(*effect, alignment, color, type))
            lb_effects->Items().Add(effect->Name);
    }
}

void TEffectListDlg::lb_effectsClick(TObject*)
{
    const int line = lb_effects->ItemIndex();
    // A line's text is the effect name, since RefreshList adds only names; no line chosen (-1) or
    // no bundle gives "".
    SelectedEffect = EffectBundle && line >= 0 ? lb_effects->Items()[line] : "";
}

void TEffectListDlg::cmb_alignmentChange(TObject*) { RefreshList(); }
void TEffectListDlg::cmb_colorChange(TObject*) { RefreshList(); }
void TEffectListDlg::cmb_typeChange(TObject*) { RefreshList(); }

/*
 * Runs the creature editor's main window over one owned monster bundle. The constructor builds
 * every control, then binds the handlers; RefreshCreatureList sorts the bundle's records and lists
 * those passing the level and kind filters, keeping ListedMonsters line for line with the list.
 * Clicking a line sets CurrentMonster, and ShowMonster copies its fields into the controls under
 * the Updating guard, so the change handlers, which store through StoreNumber and its kin only
 * while CanEdit holds, write nothing back during display. The bundle, import and delete commands
 * clear the pointers into a record before it goes, including those lent to NewMonsterDlg and
 * MonsterBalanceForm.
 */
#include "creature_editor/FaunwrightMainUnit.h"

#include "creature_editor/EffectListDlgUnit.h"
#include "creature_editor/FamilyBalanceUnit.h"
#include "creature_editor/HtmlDlgUnit.h"
#include "creature_editor/HtmlSummary.h"
#include "creature_editor/ItemListDlg.h"
#include "creature_editor/NewMonsterUnit.h"
#include "creature_editor/QuickRebalance.h"
#include "rpgsystem/Names.h"
#include "windowing/FormBuilding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

using namespace Windowing;
using Basic::CCharString;
using Basic::EFileResult;
using RpgSystem::CMonsterType;
using RpgSystem::CMonsterTypeBundle;

TFaunwrightForm* FaunwrightForm = nullptr;

namespace {

// An item's index is the stored creature type number: the list filter compares CreatureType with
// it, and StoreComboIndex stores it.
const char* const CreatureTypeItems[] = {
    "Unknown", "Human",  "Menit", "Iwid",  "Humanoid", "Darkling", "Arcane", "Animal",
    "Insect",  "Undead", "Dragon", "Giant", "Plant",    "Fable",    "Elemental", "Construct",
};
// As with the creature types, an item's index is the number stored in AttackType.
const char* const AttackTypeItems[] = {"Normal Melee", "Bullet", "Arrow", "Double Melee", "Triple Melee"};
// The quotes belong to the items.
const char* const AttackNameItems[] = {
    "\"hit\"",  "\"slash\"", "\"crush\"", "\"chop\"",  "\"pierce\"", "\"punch\"", "\"bite\"",  "\"claw\"",
    "\"squeez\"", "\"burn\"", "\"freez\"", "\"shock\"", "\"blast\"", "\"drain\"", "\"sting\"", "\"whip\"",
};
// The index, 0 or 1, is what StoreComboIndex stores in Behaviour.
const char* const BehaviourItems[] = {"Peaceful", "Aggressive"};
// These lines fill the stat list until a record is shown; ShowStats then replaces them with names
// from CMonsterType::GetStatName and the record's values.
const char* const StatItems[] = {
    "Attack Rating", "Cast Rating",  "Min Damage",    "Max Damage",  "Armor Class",       "Resist White",
    "Resist Red",    "Resist Green", "Resist Blue",   "Resist Yellow", "Damage Resistance",
};

// The index of "All Kinds", added after the sixteen creature types.
constexpr int AllKinds = 16;
// Twenty overlapping ranges follow "All Levels"; item k covers k*10-10 to k*10+10.
constexpr int LevelRangeCount = 20;
// The upper bound under "All Levels"; the named ranges reach at most 210.
constexpr std::uint8_t HighestListedLevel = 250;

const char* const BundleFilter = "Ysmeral Monster Bundle (*.ymb)|*.ymb";
const char* const BundleExtension = ".ymb";
const char* const MonsterFilter = "Ysmeral Monstertype (*.mon)|*.mon";
const char* const MonsterExtension = ".mon";

// Flag bits of CMonsterType::Flags.
constexpr int DeterminedBit = 0;
constexpr int SocialBit = 1;
constexpr int MagicUserBit = 2;
constexpr int ForceSocialBit = 3;
constexpr int SlayerBit = 4;
constexpr int NoIdleMoveBit = 5;
// Bits 6 to 15 have no check box here; StoreFlag changes one bit at a time, so it keeps whatever
// they hold.
constexpr int FlyingBit = 16;
constexpr int EtherealBit = 17;
constexpr int NpcBit = 18;
constexpr int UsesShieldBit = 19;
constexpr int CausesDarknessBit = 20;

// Passed to ChatList to pick the record vector, list box and edit of one chat kind.
enum EChatKind { IdleChat, CombatChat, DeathChat };

const int ErrorFlags = MB_OK | MB_ICONEXCLAMATION;

// Reads at most the field's width, so a name filling the whole field without a terminating zero
// still ends at the field's end.
std::string NameText(const char (&name)[Basic::CBinFile::NameWidth])
{
    return std::string(name, strnlen(name, sizeof name));
}

std::string Text(const CCharString& text)
{
    // A null buffer shows as an empty text.
    return text.GetBuffer() ? text.GetBuffer() : "";
}

bool HasBit(std::uint32_t flags, int bit)
{
    // Example: flags 0x30000 and bit 17 give (0x30000 >> 17) & 1 = 1.
    return (flags >> bit & 1u) != 0;
}

bool MonsterNameLess(const CMonsterType* a, const CMonsterType* b)
{
    // Compares no further than the DataName field's size, for the same names that fill their field
    // without a terminator.
    return std::strncmp(a->DataName, b->DataName, sizeof a->DataName) < 0;
}

bool MonsterLevelLess(const CMonsterType* a, const CMonsterType* b)
{
    // Ties on level fall back to the name, so records of equal level list alphabetically.
    if (a->Level != b->Level)
        return a->Level < b->Level;
    return MonsterNameLess(a, b);
}

// Takes any array of C strings; used for each fixed item list above.
void AddItems(TComboBox* combo, const auto& items)
{
    for (const char* item : items)
        combo->Items().Add(item);
}

TEdit* AddEdit(TControl* parent, const std::string& text, int left, int top, int width)
{
    auto* edit = Place<TEdit>(parent, left, top, width, 21);
    edit->SetText(text);
    return edit;
}

TCheckBox* AddCheckBox(TControl* parent, const std::string& caption, int left, int top, int width)
{
    auto* box = Place<TCheckBox>(parent, left, top, width, 17);
    box->SetCaption(caption);
    return box;
}

TRadioButton* AddRadio(TControl* parent, const std::string& caption, int left, int top, int width)
{
    auto* radio = Place<TRadioButton>(parent, left, top, width, 17);
    radio->SetCaption(caption);
    return radio;
}

TLabel* AddCaption(TControl* parent, const std::string& caption, int left, int top)
{
    return AddLabel(parent, caption, left, top, 0, 13);
}

}  // namespace

// Ties one chat kind's record vector to its list and edit; Elements is a reference, so changes
// through it go straight into CurrentMonster.
struct TFaunwrightForm::SChatList {
    std::vector<CCharString>& Elements;
    TListBox* List;
    TEdit* Edit;
};

// Controls are created in tab order; handlers are bound last, so that
// setting the initial state runs none of them.
TFaunwrightForm::TFaunwrightForm()
{
    SetCaption("Ysmeral Creature Editor");
    SetOuterSize(957, 577);
    CreateMenu();
    CreateCreatureList();
    CreateNameControls();
    CreateStatControls();
    CreateTypeControls();
    CreatePages();
    CreateNotes();
    // The label starts with placeholder text and later holds the path of the bundle last opened or
    // saved.
    l_directory = AddCaption(this, "l_directory", 16, 512);
    CreateDialogs();
    BindHandlers();
}

TFaunwrightForm::~TFaunwrightForm() = default;

void TFaunwrightForm::CreateMenu()
{
    MainMenu1 = new TMainMenu(this);
    mi_file = new TMenuItem(MainMenu1, "File");
    mi_newbundle = new TMenuItem(mi_file, "New Monster Bundle");
    mi_openbundle = new TMenuItem(mi_file, "Open Monster Bundle...", "Ctrl+A");
    mi_savebundle = new TMenuItem(mi_file, "Save Monster Bundle", "Ctrl+S");
    mi_savebundleas = new TMenuItem(mi_file, "Save Monster Bundle As...", "Ctrl+Alt+S");
    N1 = new TMenuItem(mi_file, "-");
    mi_export = new TMenuItem(mi_file, "Export Monster...");
    mi_import = new TMenuItem(mi_file, "Import Monster...", "F9");
    N2 = new TMenuItem(mi_file, "-");
    mi_exit = new TMenuItem(mi_file, "Exit");
    mi_monsters = new TMenuItem(MainMenu1, "Monsters");
    mi_addmonster = new TMenuItem(mi_monsters, "Add New...", "F5");
    mi_copymonster = new TMenuItem(mi_monsters, "Copy Current", "F7");
    mi_deletemonster = new TMenuItem(mi_monsters, "Delete Current");
}

void TFaunwrightForm::CreateCreatureList()
{
    gb_creaturelist = AddGroupBox(this, "Creature List", 8, 8, 161, 497);
    lb_creatures = Place<TListBox>(gb_creaturelist, 8, 112, 145, 345);
    btn_htmlsummary = AddButton(gb_creaturelist, "Build HTML Summary", 8, 464, 145, 25);
    GroupBox1 = AddGroupBox(gb_creaturelist, "Sort by", 8, 16, 145, 41);
    rb_sortname = AddRadio(GroupBox1, "Name", 8, 16, 57);
    rb_sortname->SetChecked(true);
    rb_sortlevel = AddRadio(GroupBox1, "Level", 72, 16, 57);
    cmb_levelranges = Place<TComboBox>(gb_creaturelist, 8, 64, 145, 21);
    cmb_levelranges->Items().Add("All Levels");
    // Example: k = 3 adds "20-40"; RefreshCreatureList turns index 3 back into low 20 and high 40.
    for (int k = 1; k <= LevelRangeCount; ++k)
        cmb_levelranges->Items().Add(IntToStr(k * 10 - 10) + "-" + IntToStr(k * 10 + 10));
    cmb_levelranges->SetItemIndex(0);
    cmb_listtype = Place<TComboBox>(gb_creaturelist, 8, 88, 145, 21);
    AddItems(cmb_listtype, CreatureTypeItems);
    cmb_listtype->Items().Add("All Kinds");
    // Starts on "All Kinds", so the list is first unfiltered by kind.
    cmb_listtype->SetItemIndex(AllKinds);
}

void TFaunwrightForm::CreateNameControls()
{
    gb_creatureinfo = AddGroupBox(this, "Creature Names", 176, 8, 593, 57);
    AddCaption(gb_creatureinfo, "Dataname:", 8, 24);
    e_creaturename = AddEdit(gb_creatureinfo, "", 72, 20, 209);
    // The data name is shown but cannot be typed into; no handler here stores into DataName.
    e_creaturename->SetEnabled(false);
    btn_copyname = AddButton(gb_creatureinfo, "->", 288, 20, 25, 21);
    AddCaption(gb_creatureinfo, "Displayname:", 320, 24);
    e_displayname = AddEdit(gb_creatureinfo, "", 392, 20, 193);
}

void TFaunwrightForm::CreateStatControls()
{
    gb_creaturestats = AddGroupBox(this, "Creature Stats", 328, 72, 161, 361);
    lb_stats = Place<TListBox>(gb_creaturestats, 8, 16, 145, 173);
    for (const char* line : StatItems)
        lb_stats->Items().Add(line);
    btn_quickrebalance = AddButton(gb_creaturestats, "Quick Rebalance ...", 8, 192, 145, 25);
    AddCaption(gb_creaturestats, "Value:", 8, 228);
    e_value = AddEdit(gb_creaturestats, "", 64, 224, 89);
    AddCaption(gb_creaturestats, "Max HP:", 8, 252);
    // These starting texts stand until ShowMonster replaces them from a record.
    e_maxhp = AddEdit(gb_creaturestats, "10", 64, 248, 89);
    AddCaption(gb_creaturestats, "M Speed:", 8, 276);
    e_movespeed = AddEdit(gb_creaturestats, "1000", 64, 272, 89);
    AddCaption(gb_creaturestats, "L Radius:", 8, 300);
    e_lightradius = AddEdit(gb_creaturestats, "0", 64, 296, 89);
    cb_flying = AddCheckBox(gb_creaturestats, "Flying", 8, 320, 65);
    cb_ethereal = AddCheckBox(gb_creaturestats, "Ethereal", 80, 320, 73);
    cb_causesdarkness = AddCheckBox(gb_creaturestats, "Causes Darkness", 8, 338, 145);
}

void TFaunwrightForm::CreateTypeControls()
{
    gb_creaturetype = AddGroupBox(this, "Creature Type Info", 176, 72, 145, 433);
    AddCaption(gb_creaturetype, "Creature Type:", 8, 16);
    cmb_creaturetype = Place<TComboBox>(gb_creaturetype, 8, 32, 129, 21);
    AddItems(cmb_creaturetype, CreatureTypeItems);
    cmb_creaturetype->SetText("Select One");
    AddCaption(gb_creaturetype, "Sprite:", 8, 58);
    e_sprite = AddEdit(gb_creaturetype, "0", 8, 72, 41);
    e_movesprite = AddEdit(gb_creaturetype, "e_movesprite", 52, 72, 41);
    e_attacksprite = AddEdit(gb_creaturetype, "e_attacksprite", 96, 72, 41);
    AddCaption(gb_creaturetype, "Sprite Color:", 8, 98);
    // The image is painted by DrawSpriteColor and clicked to choose the sprite colour.
    i_spritecolor = Place<TImage>(gb_creaturetype, 73, 97, 64, 16);
    AddCaption(gb_creaturetype, "Level:", 8, 124);
    e_level = AddEdit(gb_creaturetype, "0", 48, 120, 89);
    AddCaption(gb_creaturetype, "Exp:", 8, 148);
    e_experience = AddEdit(gb_creaturetype, "1", 48, 144, 89);

    gb_gender = AddGroupBox(gb_creaturetype, "Gender", 8, 168, 129, 57);
    rb_male = AddRadio(gb_gender, "Male", 6, 16, 60);
    rb_female = AddRadio(gb_gender, "Female", 68, 16, 58);
    rb_randomgender = AddRadio(gb_gender, "Random", 6, 34, 60);
    rb_nogender = AddRadio(gb_gender, "n/a", 68, 34, 58);
    rb_randomgender->SetChecked(true);

    rb_soulcolor = AddGroupBox(gb_creaturetype, "Soul Color", 8, 228, 129, 73);
    rb_white = AddRadio(rb_soulcolor, "White", 6, 16, 60);
    rb_red = AddRadio(rb_soulcolor, "Red", 68, 16, 58);
    rb_green = AddRadio(rb_soulcolor, "Green", 6, 34, 60);
    rb_blue = AddRadio(rb_soulcolor, "Blue", 68, 34, 58);
    rb_yellow = AddRadio(rb_soulcolor, "Yellow", 6, 52, 60);
    rb_randomcolor = AddRadio(rb_soulcolor, "Random", 68, 52, 58);
    rb_randomcolor->SetChecked(true);

    gb_deity = AddGroupBox(gb_creaturetype, "Deity", 8, 304, 129, 73);
    rb_gifted = AddRadio(gb_deity, "Gifted", 8, 16, 113);
    rb_shining = AddRadio(gb_deity, "Shining", 8, 34, 113);
    rb_nodeity = AddRadio(gb_deity, "Faithless", 8, 52, 113);
    rb_nodeity->SetChecked(true);

    le_team = Place<TLabeledEdit>(gb_creaturetype, 48, 388, 89, 21);
    le_team->SetLabelCaption("Team:");
    le_team->SetLabelPosition(lpLeft);
}

void TFaunwrightForm::CreatePages()
{
    pg_pages = Place<TPageControl>(this, 496, 72, 273, 433);
    CreateCombatPage();
    CreateAiPage();
    CreateSpellPage();
    CreateLootPage();
    CreateChatPage();
    // The window opens on the loot page.
    pg_pages->SetActivePage(ts_lootinfo);
}

void TFaunwrightForm::CreateCombatPage()
{
    ts_attackinfo = new TTabSheet(pg_pages);
    ts_attackinfo->SetCaption("Combat Info");
    gb_creatureattacks = AddGroupBox(ts_attackinfo, "Creature Basic Attack", 4, 4, 257, 241);
    AddCaption(gb_creatureattacks, "Attack Type:", 8, 20);
    cmb_attacktype = Place<TComboBox>(gb_creatureattacks, 112, 16, 137, 21);
    AddItems(cmb_attacktype, AttackTypeItems);
    cmb_attacktype->SetText("Select One");
    AddCaption(gb_creatureattacks, "Attack \"Name\":", 8, 44);
    cmb_attackname = Place<TComboBox>(gb_creatureattacks, 112, 40, 137, 21);
    AddItems(cmb_attackname, AttackNameItems);
    cmb_attackname->SetText("Select One");
    AddCaption(gb_creatureattacks, "Speed:", 8, 68);
    e_attackspeed = AddEdit(gb_creatureattacks, "5000", 112, 64, 137);
    AddCaption(gb_creatureattacks, "Range:", 8, 92);
    e_attackrange = AddEdit(gb_creatureattacks, "1", 112, 88, 137);
    AddCaption(gb_creatureattacks, "Range Hit %:", 8, 116);
    e_attackchance = AddEdit(gb_creatureattacks, "100", 112, 112, 137);
    AddCaption(gb_creatureattacks, "Critical (%):", 8, 140);
    e_critical = AddEdit(gb_creatureattacks, "10", 112, 136, 137);
    AddCaption(gb_creatureattacks, "Fumble (%):", 8, 164);
    e_fumble = AddEdit(gb_creatureattacks, "10", 112, 160, 137);
    AddCaption(gb_creatureattacks, "Attack Effect:", 8, 188);
    e_attackeffect = AddEdit(gb_creatureattacks, "", 112, 184, 105);
    btn_attackeffect = AddButton(gb_creatureattacks, "...", 224, 184, 25, 21);
    AddCaption(gb_creatureattacks, "Effect Chance (%):", 8, 212);
    e_effectchance = AddEdit(gb_creatureattacks, "0", 112, 208, 137);
    GroupBox6 = AddGroupBox(ts_attackinfo, "Attribute Flags", 4, 252, 257, 45);
    cb_usesshield = AddCheckBox(GroupBox6, "Uses Shield", 8, 18, 113);
}

void TFaunwrightForm::CreateAiPage()
{
    ts_aiinfo = new TTabSheet(pg_pages);
    ts_aiinfo->SetCaption("AI and NPC");
    gb_creatureai = AddGroupBox(ts_aiinfo, "AI Settings", 4, 4, 257, 181);
    AddCaption(gb_creatureai, "Behaviour:", 8, 20);
    cmb_behaviour = Place<TComboBox>(gb_creatureai, 80, 16, 169, 21);
    AddItems(cmb_behaviour, BehaviourItems);
    cmb_behaviour->SetText("Select One");
    AddCaption(gb_creatureai, "Sight:", 8, 44);
    e_sight = AddEdit(gb_creatureai, "10", 80, 40, 169);
    AddCaption(gb_creatureai, "Aggro:", 8, 68);
    e_aggro = AddEdit(gb_creatureai, "30", 80, 64, 169);
    cb_determined = AddCheckBox(gb_creatureai, "Determined", 8, 92, 113);
    cb_magicuser = AddCheckBox(gb_creatureai, "Magic User", 128, 92, 121);
    cb_social = AddCheckBox(gb_creatureai, "Social", 8, 112, 113);
    cb_forcesocial = AddCheckBox(gb_creatureai, "Force Social", 128, 112, 121);
    cb_slayer = AddCheckBox(gb_creatureai, "Slayer (attacks weakest)", 8, 132, 241);
    cb_noidlemove = AddCheckBox(gb_creatureai, "No Idle Move", 8, 152, 241);
    gb_npcinfo = AddGroupBox(ts_aiinfo, "NPC Info", 4, 192, 257, 89);
    cb_npc = AddCheckBox(gb_npcinfo, "Is NPC (invincible)", 8, 18, 241);
    AddCaption(gb_npcinfo, "Chat Manuscript:", 8, 42);
    e_script = AddEdit(gb_npcinfo, "", 8, 58, 241);
}

void TFaunwrightForm::CreateSpellPage()
{
    ts_spells = new TTabSheet(pg_pages);
    ts_spells->SetCaption("Spells");
    gb_creaturespells = AddGroupBox(ts_spells, "Creature Spells", 4, 4, 257, 385);
    AddCaption(gb_creaturespells, "Spell Delay (secs):", 8, 20);
    e_magictime = AddEdit(gb_creaturespells, "0", 112, 16, 137);
    lb_spells = Place<TListBox>(gb_creaturespells, 8, 44, 241, 297);
    btn_addspell = AddButton(gb_creaturespells, "Add...", 8, 348, 113, 25);
    btn_removespell = AddButton(gb_creaturespells, "Remove", 136, 348, 113, 25);
}

void TFaunwrightForm::CreateLootPage()
{
    ts_lootinfo = new TTabSheet(pg_pages);
    ts_lootinfo->SetCaption("Items and Coins");
    gb_loot = AddGroupBox(ts_lootinfo, "Creature Loot", 4, 4, 257, 385);
    AddCaption(gb_loot, "Chance (%), Max :", 8, 16);
    e_cpchance = AddEdit(gb_loot, "0", 8, 32, 57);
    e_cpmax = AddEdit(gb_loot, "1", 72, 32, 57);
    e_spchance = AddEdit(gb_loot, "0", 8, 56, 57);
    e_spmax = AddEdit(gb_loot, "1", 72, 56, 57);
    e_gpchance = AddEdit(gb_loot, "0", 8, 80, 57);
    e_gpmax = AddEdit(gb_loot, "1", 72, 80, 57);
    // The three colour pairs set apart the edits stored in CoinChance and CoinMax entries 0, 1 and
    // 2.
    for (TEdit* copper : {e_cpchance, e_cpmax}) {
        copper->SetColor(clRed);
        copper->SetFontColor(clWhite);
    }
    for (TEdit* silver : {e_spchance, e_spmax})
        silver->SetColor(clSilver);
    for (TEdit* gold : {e_gpchance, e_gpmax})
        gold->SetColor(clYellow);
    AddCaption(gb_loot, "Primary % and Count:", 136, 16);
    e_itemchance = AddEdit(gb_loot, "0", 136, 32, 53);
    e_itemcount = AddEdit(gb_loot, "0", 196, 32, 53);
    AddCaption(gb_loot, "Secondary % and Count:", 136, 60);
    e_secondaryitemchance = AddEdit(gb_loot, "0", 136, 76, 53);
    e_secondaryitemcount = AddEdit(gb_loot, "0", 196, 76, 53);
    AddCaption(gb_loot, "Primary Item List:", 8, 108);
    lb_items = Place<TListBox>(gb_loot, 8, 124, 241, 95);
    btn_additem = AddButton(gb_loot, "Add...", 8, 222, 113, 23);
    btn_removeitem = AddButton(gb_loot, "Remove", 136, 222, 113, 23);
    AddCaption(gb_loot, "Secondary Item List:", 8, 252);
    lb_secondaryitems = Place<TListBox>(gb_loot, 8, 268, 241, 81);
    btn_secondaryadditem = AddButton(gb_loot, "Add...", 8, 354, 113, 23);
    btn_secondaryremoveitem = AddButton(gb_loot, "Remove", 136, 354, 113, 23);
}

void TFaunwrightForm::CreateChatPage()
{
    ts_monsterchat = new TTabSheet(pg_pages);
    ts_monsterchat->SetCaption("Chatting");
    struct SChatBox {
        TGroupBox*& Box;
        const char* Caption;
        TListBox*& List;
        TButton*& Add;
        TButton*& Remove;
        TEdit*& Edit;
    };
    const SChatBox boxes[] = {
        {GroupBox3, "Idle Chat", lb_idlechat, btn_addidlechat, btn_removeidlechat, e_idlechat},
        {GroupBox4, "Combat Chat", lb_combatchat, btn_addcombatchat, btn_removecombatchat, e_combatchat},
        {GroupBox5, "Death Chat", lb_deathchat, btn_adddeathchat, btn_removedeathchat, e_deathchat},
    };
    int top = 4;
    for (const SChatBox& chat : boxes) {
        // The loop assigns through the reference members, so each created control lands in the
        // form's own member; the boxes sit 128 apart, at 4, 132 and 260.
        chat.Box = AddGroupBox(ts_monsterchat, chat.Caption, 4, top, 257, 125);
        chat.List = Place<TListBox>(chat.Box, 8, 16, 169, 77);
        chat.Add = AddButton(chat.Box, "Add New", 184, 16, 65, 25);
        chat.Remove = AddButton(chat.Box, "Remove", 184, 48, 65, 25);
        chat.Edit = AddEdit(chat.Box, "", 8, 96, 241);
        top += 128;
    }
}

void TFaunwrightForm::CreateNotes()
{
    GroupBox2 = AddGroupBox(this, "Designer's Notes", 776, 8, 161, 497);
    // A fixed-size wrapping label shows the whole notes text that the single-line edit below
    // holds.
    l_notes = new TLabel(GroupBox2);
    l_notes->SetAutoSize(false);
    l_notes->SetWordWrap(true);
    l_notes->SetBounds(8, 16, 145, 441);
    l_notes->SetCaption("l_notes");
    e_notes = AddEdit(GroupBox2, "", 8, 464, 145);
}

void TFaunwrightForm::CreateDialogs()
{
    cd_color = new TColorDialog(this);
    od_openbundle = new TOpenDialog(this);
    sd_savebundle = new TSaveDialog(this);
    od_openmonster = new TOpenDialog(this);
    sd_savemonster = new TSaveDialog(this);
    // Open dialogs need an existing file; save dialogs ask before overwriting one.
    for (TOpenDialog* open : {od_openbundle, od_openmonster})
        open->SetOptions(ofHideReadOnly | ofFileMustExist);
    for (TSaveDialog* save : {sd_savebundle, sd_savemonster})
        save->SetOptions(ofOverwritePrompt | ofHideReadOnly | ofPathMustExist);
    // The bundle dialogs and the monster dialogs each share one filter and default extension.
    for (TFileDialog* bundle : std::initializer_list<TFileDialog*>{od_openbundle, sd_savebundle}) {
        bundle->SetFilter(BundleFilter);
        bundle->SetDefaultExt(BundleExtension);
    }
    for (TFileDialog* monster : std::initializer_list<TFileDialog*>{od_openmonster, sd_savemonster}) {
        monster->SetFilter(MonsterFilter);
        monster->SetDefaultExt(MonsterExtension);
    }
}

void TFaunwrightForm::BindHandlers()
{
    BindValueHandlers();
    BindListHandlers();
    BindCommandHandlers();
}

void TFaunwrightForm::BindValueHandlers()
{
    using F = TFaunwrightForm;
    e_displayname->OnChange = Bind(this, &F::e_displaynameChange);
    btn_copyname->OnClick = Bind(this, &F::btn_copynameClick);
    e_script->OnChange = Bind(this, &F::e_scriptChange);
    e_attackeffect->OnChange = Bind(this, &F::e_attackeffectChange);
    e_notes->OnChange = Bind(this, &F::e_notesChange);
    e_sprite->OnChange = Bind(this, &F::e_spriteChange);
    e_movesprite->OnChange = Bind(this, &F::e_movespriteChange);
    e_attacksprite->OnChange = Bind(this, &F::e_attackspriteChange);
    e_level->OnChange = Bind(this, &F::e_levelChange);
    e_sight->OnChange = Bind(this, &F::e_sightChange);
    e_attackrange->OnChange = Bind(this, &F::e_attackrangeChange);
    e_attackchance->OnChange = Bind(this, &F::e_attackchanceChange);
    e_aggro->OnChange = Bind(this, &F::e_aggroChange);
    e_experience->OnChange = Bind(this, &F::e_experienceChange);
    e_movespeed->OnChange = Bind(this, &F::e_movespeedChange);
    e_lightradius->OnChange = Bind(this, &F::e_lightradiusChange);
    le_team->OnChange = Bind(this, &F::le_teamChange);
    e_attackspeed->OnChange = Bind(this, &F::e_attackspeedChange);
    e_effectchance->OnChange = Bind(this, &F::e_effectchanceChange);
    e_magictime->OnChange = Bind(this, &F::e_magictimeChange);
    e_cpchance->OnChange = Bind(this, &F::e_cpchanceChange);
    e_spchance->OnChange = Bind(this, &F::e_spchanceChange);
    e_gpchance->OnChange = Bind(this, &F::e_gpchanceChange);
    e_cpmax->OnChange = Bind(this, &F::e_cpmaxChange);
    e_spmax->OnChange = Bind(this, &F::e_spmaxChange);
    e_gpmax->OnChange = Bind(this, &F::e_gpmaxChange);
    e_itemchance->OnChange = Bind(this, &F::e_itemchanceChange);
    e_itemcount->OnChange = Bind(this, &F::e_itemcountChange);
    e_secondaryitemchance->OnChange = Bind(this, &F::e_secondaryitemchanceChange);
    e_secondaryitemcount->OnChange = Bind(this, &F::e_secondaryitemcountChange);
    e_critical->OnChange = Bind(this, &F::e_criticalChange);
    e_fumble->OnChange = Bind(this, &F::e_fumbleChange);
    e_maxhp->OnChange = Bind(this, &F::e_maxhpChange);
    cmb_creaturetype->OnChange = Bind(this, &F::cmb_creaturetypeChange);
    cmb_attacktype->OnChange = Bind(this, &F::cmb_attacktypeChange);
    cmb_attackname->OnChange = Bind(this, &F::cmb_attacknameChange);
    cmb_behaviour->OnChange = Bind(this, &F::cmb_behaviourChange);
    rb_gifted->OnClick = Bind(this, &F::rb_giftedClick);
    rb_shining->OnClick = Bind(this, &F::rb_shiningClick);
    rb_nodeity->OnClick = Bind(this, &F::rb_nodeityClick);
    rb_male->OnClick = Bind(this, &F::rb_maleClick);
    rb_female->OnClick = Bind(this, &F::rb_femaleClick);
    rb_randomgender->OnClick = Bind(this, &F::rb_randomgenderClick);
    rb_nogender->OnClick = Bind(this, &F::rb_nogenderClick);
    rb_white->OnClick = Bind(this, &F::rb_whiteClick);
    rb_red->OnClick = Bind(this, &F::rb_redClick);
    rb_green->OnClick = Bind(this, &F::rb_greenClick);
    rb_blue->OnClick = Bind(this, &F::rb_blueClick);
    rb_yellow->OnClick = Bind(this, &F::rb_yellowClick);
    rb_randomcolor->OnClick = Bind(this, &F::rb_randomcolorClick);
    cb_determined->OnClick = Bind(this, &F::cb_determinedClick);
    cb_social->OnClick = Bind(this, &F::cb_socialClick);
    cb_magicuser->OnClick = Bind(this, &F::cb_magicuserClick);
    cb_forcesocial->OnClick = Bind(this, &F::cb_forcesocialClick);
    cb_slayer->OnClick = Bind(this, &F::cb_slayerClick);
    cb_noidlemove->OnClick = Bind(this, &F::cb_noidlemoveClick);
    cb_flying->OnClick = Bind(this, &F::cb_flyingClick);
    cb_ethereal->OnClick = Bind(this, &F::cb_etherealClick);
    cb_npc->OnClick = Bind(this, &F::cb_npcClick);
    cb_usesshield->OnClick = Bind(this, &F::cb_usesshieldClick);
    cb_causesdarkness->OnClick = Bind(this, &F::cb_causesdarknessClick);
    i_spritecolor->OnClick = Bind(this, &F::i_spritecolorClick);
}

void TFaunwrightForm::BindListHandlers()
{
    using F = TFaunwrightForm;
    lb_creatures->OnClick = Bind(this, &F::lb_creaturesClick);
    rb_sortname->OnClick = Bind(this, &F::rb_sortnameClick);
    rb_sortlevel->OnClick = Bind(this, &F::rb_sortlevelClick);
    cmb_levelranges->OnChange = Bind(this, &F::cmb_levelrangesChange);
    cmb_listtype->OnChange = Bind(this, &F::cmb_listtypeChange);
    lb_stats->OnClick = Bind(this, &F::lb_statsClick);
    e_value->OnChange = Bind(this, &F::e_valueChange);
    btn_addidlechat->OnClick = Bind(this, &F::btn_addidlechatClick);
    btn_addcombatchat->OnClick = Bind(this, &F::btn_addcombatchatClick);
    btn_adddeathchat->OnClick = Bind(this, &F::btn_adddeathchatClick);
    btn_removeidlechat->OnClick = Bind(this, &F::btn_removeidlechatClick);
    btn_removecombatchat->OnClick = Bind(this, &F::btn_removecombatchatClick);
    btn_removedeathchat->OnClick = Bind(this, &F::btn_removedeathchatClick);
    lb_idlechat->OnClick = Bind(this, &F::lb_idlechatClick);
    lb_combatchat->OnClick = Bind(this, &F::lb_combatchatClick);
    lb_deathchat->OnClick = Bind(this, &F::lb_deathchatClick);
    e_idlechat->OnChange = Bind(this, &F::e_idlechatChange);
    e_combatchat->OnChange = Bind(this, &F::e_combatchatChange);
    e_deathchat->OnChange = Bind(this, &F::e_deathchatChange);
    btn_additem->OnClick = Bind(this, &F::btn_additemClick);
    btn_removeitem->OnClick = Bind(this, &F::btn_removeitemClick);
    btn_secondaryadditem->OnClick = Bind(this, &F::btn_secondaryadditemClick);
    btn_secondaryremoveitem->OnClick = Bind(this, &F::btn_secondaryremoveitemClick);
    btn_addspell->OnClick = Bind(this, &F::btn_addspellClick);
    btn_removespell->OnClick = Bind(this, &F::btn_removespellClick);
    btn_attackeffect->OnClick = Bind(this, &F::btn_attackeffectClick);
}

void TFaunwrightForm::BindCommandHandlers()
{
    using F = TFaunwrightForm;
    OnClose = Bind(this, &F::FormClose);
    mi_newbundle->OnClick = Bind(this, &F::mi_newbundleClick);
    mi_openbundle->OnClick = Bind(this, &F::mi_openbundleClick);
    mi_savebundle->OnClick = Bind(this, &F::mi_savebundleClick);
    mi_savebundleas->OnClick = Bind(this, &F::mi_savebundleasClick);
    mi_export->OnClick = Bind(this, &F::mi_exportClick);
    mi_import->OnClick = Bind(this, &F::mi_importClick);
    mi_exit->OnClick = Bind(this, &F::mi_exitClick);
    mi_addmonster->OnClick = Bind(this, &F::mi_addmonsterClick);
    mi_copymonster->OnClick = Bind(this, &F::mi_copymonsterClick);
    mi_deletemonster->OnClick = Bind(this, &F::mi_deletemonsterClick);
    btn_quickrebalance->OnClick = Bind(this, &F::btn_quickrebalanceClick);
    btn_htmlsummary->OnClick = Bind(this, &F::btn_htmlsummaryClick);
}

// ---- Display -------------------------------------------------------------

std::string TFaunwrightForm::FloatToText(float value)
{
    // Two decimals through FormatFixed2; used for stats, critical and fumble.
    return FormatFixed2(static_cast<double>(value));
}

std::string TFaunwrightForm::FloatToWholeText(double value)
{
    // Infinity and NaN skip the truncation and use FormatFixed2's text.
    if (!std::isfinite(value))
        return FormatFixed2(value);
    const double whole = std::trunc(value);
    // Example: -0.4 truncates to -0.0, which equals 0.0, so it shows "0" rather than a signed
    // zero.
    if (whole == 0.0)
        return "0";
    char buffer[320];  // the 309 digits of the largest double and a sign
    // Fixed format with precision 0 writes the whole number with no point: 12.7 gives "12", and
    // 1e20 gives all 21 digits.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
    return std::string(buffer, result.ptr);
}

const CMonsterType& TFaunwrightForm::ShownRecord()
{
    // With no current record the default record is shown; it is created on first use and written
    // by no handler, since every store needs CurrentMonster.
    if (CurrentMonster)
        return *CurrentMonster;
    if (!DefaultMonster)
        DefaultMonster = std::make_unique<CMonsterType>();
    return *DefaultMonster;
}

void TFaunwrightForm::ShowMonster()
{
    // Without a bundle the controls keep their texts.
    if (!MonsterBundle)
        return;
    const CMonsterType& m = ShownRecord();
    // Changing the controls below fires their handlers; with Updating set CanEdit is false, so
    // nothing is written back into the record while it is displayed.
    UpdatingScope updating(Updating);
    e_creaturename->SetText(NameText(m.DataName));
    e_displayname->SetText(NameText(m.DisplayName));
    ShowRadios(m);
    cmb_creaturetype->SetItemIndex(m.CreatureType);
    e_sprite->SetText(IntToStr(m.Sprite));
    e_movesprite->SetText(IntToStr(m.MoveSprite));
    e_attacksprite->SetText(IntToStr(m.AttackSprite));
    e_level->SetText(IntToStr(m.Level));
    e_experience->SetText(UIntToStr(static_cast<std::uint32_t>(m.Experience)));
    DrawSpriteColor(m.SpriteColor[0], m.SpriteColor[1], m.SpriteColor[2]);
    // No stat is selected after ShowStats, so the value edit starts empty.
    e_value->SetText("");
    // Max HP shows without decimals: 37.9 shows as "37".
    e_maxhp->SetText(FloatToWholeText(m.MaxHP));
    e_movespeed->SetText(UIntToStr(static_cast<std::uint32_t>(m.MoveSpeed)));
    e_lightradius->SetText(IntToStr(m.LightRadius));
    cb_flying->SetChecked(HasBit(m.Flags, FlyingBit));
    cb_ethereal->SetChecked(HasBit(m.Flags, EtherealBit));
    cb_usesshield->SetChecked(HasBit(m.Flags, UsesShieldBit));
    cb_causesdarkness->SetChecked(HasBit(m.Flags, CausesDarknessBit));
    // ShowStats and ShowChatLists return at once without a current record, so the default record
    // leaves the stat and chat lists as they were.
    ShowStats();
    cmb_attacktype->SetItemIndex(m.AttackType);
    cmb_attackname->SetItemIndex(m.AttackName);
    e_attackspeed->SetText(UIntToStr(static_cast<std::uint32_t>(m.AttackSpeed)));
    e_attackrange->SetText(IntToStr(m.AttackRange));
    e_attackchance->SetText(IntToStr(m.RangeHitChance));
    e_attackeffect->SetText(Text(m.AttackEffect));
    // Critical and Fumble are stored as fractions: 0.1 shows as "10.00".
    e_critical->SetText(FloatToText(m.Critical * 100.0f));
    e_fumble->SetText(FloatToText(m.Fumble * 100.0f));
    e_cpchance->SetText(IntToStr(m.CoinChance[0]));
    e_cpmax->SetText(IntToStr(m.CoinMax[0]));
    e_spchance->SetText(IntToStr(m.CoinChance[1]));
    e_spmax->SetText(IntToStr(m.CoinMax[1]));
    e_gpchance->SetText(IntToStr(m.CoinChance[2]));
    e_gpmax->SetText(IntToStr(m.CoinMax[2]));
    e_itemchance->SetText(IntToStr(m.PrimaryItemChance));
    e_itemcount->SetText(IntToStr(m.PrimaryItemCount));
    e_secondaryitemchance->SetText(IntToStr(m.SecondaryItemChance));
    e_secondaryitemcount->SetText(IntToStr(m.SecondaryItemCount));
    // The item and spell lists show each element's equal share of 100, computed from the count,
    // before the element.
    ShowListShares(lb_items, m.PrimaryItems);
    ShowListShares(lb_secondaryitems, m.SecondaryItems);
    cmb_behaviour->SetItemIndex(m.Behaviour);
    e_sight->SetText(IntToStr(m.Sight));
    e_aggro->SetText(IntToStr(m.Aggro));
    cb_determined->SetChecked(HasBit(m.Flags, DeterminedBit));
    cb_magicuser->SetChecked(HasBit(m.Flags, MagicUserBit));
    cb_social->SetChecked(HasBit(m.Flags, SocialBit));
    cb_forcesocial->SetChecked(HasBit(m.Flags, ForceSocialBit));
    cb_slayer->SetChecked(HasBit(m.Flags, SlayerBit));
    cb_noidlemove->SetChecked(HasBit(m.Flags, NoIdleMoveBit));
    ShowListShares(lb_spells, m.Spells);
    e_magictime->SetText(IntToStr(m.SpellDelay));
    le_team->SetText(IntToStr(m.Team));
    e_effectchance->SetText(IntToStr(m.EffectChance));
    cb_npc->SetChecked(HasBit(m.Flags, NpcBit));
    e_script->SetText(NameText(m.ChatManuscript));
    e_notes->SetText(Text(m.Notes));
    l_notes->SetCaption(e_notes->Text());
    ShowChatLists();
}

// A value without a radio button leaves the previous choice checked.
void TFaunwrightForm::ShowRadios(const CMonsterType& shown)
{
    // Array positions match the values the radio handlers store, so SoulColor 3 checks rb_blue and
    // Gender 2 checks rb_randomgender.
    TRadioButton* const soulColors[] = {rb_white, rb_red, rb_green, rb_blue, rb_yellow, rb_randomcolor};
    TRadioButton* const deities[] = {rb_gifted, rb_shining, rb_nodeity};
    TRadioButton* const genders[] = {rb_male, rb_female, rb_randomgender, rb_nogender};
    const auto check = [](const auto& radios, std::uint8_t value) {
        if (value < std::size(radios))
            radios[value]->SetChecked(true);
    };
    check(soulColors, shown.SoulColor);
    check(deities, shown.Deity);
    check(genders, shown.Gender);
}

// Each line: the list's equal share of 100, "% ", the element.
void TFaunwrightForm::ShowListShares(TListBox* list, const std::vector<CCharString>& elements)
{
    list->Items().Clear();
    if (elements.empty())
        return;
    // Integer division: three elements give "33% " on each line, and more than 100 elements give
    // "0% ".
    const std::string share = IntToStr(100 / static_cast<std::int64_t>(elements.size())) + "% ";
    for (const CCharString& element : elements)
        list->Items().Add(share + Text(element));
}

void TFaunwrightForm::ShowStats()
{
    if (!CurrentMonster || !MonsterBundle)
        return;
    lb_stats->Items().Clear();
    for (int i = 0; i < CMonsterType::StatCount; ++i)
        lb_stats->Items().Add(std::string(CMonsterType::GetStatName(i)) + ": " + FloatToText(CurrentMonster->Stats[i]));
    // Clearing the selection makes e_valueChange store nothing until a stat line is clicked.
    lb_stats->SetItemIndex(-1);
}

void TFaunwrightForm::ShowChatLists()
{
    if (!CurrentMonster || !MonsterBundle)
        return;
    // Each kind's lines are rebuilt as "index: text" and left unselected.
    for (int kind : {IdleChat, CombatChat, DeathChat}) {
        const SChatList chat = ChatList(kind);
        chat.List->Items().Clear();
        for (std::size_t i = 0; i < chat.Elements.size(); ++i)
            chat.List->Items().Add(IntToStr(static_cast<std::int64_t>(i)) + ": " + Text(chat.Elements[i]));
        chat.List->SetItemIndex(-1);
    }
}

void TFaunwrightForm::DrawSpriteColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    TBitmap& bitmap = i_spritecolor->Bitmap();
    bitmap.SetSize(64, 16);
    bitmap.SetPixelFormat(pf32bit);
    const TColor color = RGBColor(red, green, blue);
    bitmap.Canvas().Brush.Color = color;
    bitmap.Canvas().Pen.Color = color;
    bitmap.Canvas().Rectangle(0, 0, 64, 16);
}

// ---- The creature list ---------------------------------------------------

void TFaunwrightForm::RefreshCreatureList()
{
    if (!MonsterBundle)
        return;
    lb_creatures->Items().Clear();
    // ListedMonsters is rebuilt line for line with the list, so a line number indexes it directly.
    ListedMonsters.clear();
    RpgSystem::TDMonsterTypeVec& types = MonsterBundle->GetMonsterTypes();
    // Sorts the bundle's own vector in place, so the records keep this order in the bundle
    // afterwards; the radio buttons choose name order or level-then-name order.
    std::sort(types.begin(), types.end(), rb_sortname->Checked() ? MonsterNameLess : MonsterLevelLess);

    std::uint8_t low = 0;
    std::uint8_t high = HighestListedLevel;
    const int range = cmb_levelranges->ItemIndex();
    if (range > 0) {
        // Example: index 5 gives low 40 and high 60, matching the item "40-60".
        low = static_cast<std::uint8_t>(range * 10 - 10);
        high = static_cast<std::uint8_t>(low + 20);
    }
    const int kind = cmb_listtype->ItemIndex();
    for (CMonsterType* type : types) {
        // The ranges overlap, so a level 45 record passes both range 4 (30-50) and range 5
        // (40-60).
        if (type->Level < low || type->Level > high)
            continue;
        // A kind of 16 or above lets every creature type through.
        if (kind < AllKinds && type->CreatureType != kind)
            continue;
        lb_creatures->Items().Add(NameText(type->DataName));
        ListedMonsters.push_back(type);
    }
    // The selection is cleared while CurrentMonster stays, so the record shown can be one no
    // longer listed.
    lb_creatures->SetItemIndex(-1);
}

void TFaunwrightForm::lb_creaturesClick(TObject*)
{
    const int line = lb_creatures->ItemIndex();
    // No selection (-1) or a line outside ListedMonsters changes nothing.
    if (!MonsterBundle || line < 0 || line >= static_cast<int>(ListedMonsters.size()))
        return;
    CurrentMonster = ListedMonsters[line];
    ShowMonster();
}

void TFaunwrightForm::rb_sortnameClick(TObject*) { RefreshCreatureList(); }
void TFaunwrightForm::rb_sortlevelClick(TObject*) { RefreshCreatureList(); }
void TFaunwrightForm::cmb_levelrangesChange(TObject*) { RefreshCreatureList(); }
void TFaunwrightForm::cmb_listtypeChange(TObject*) { RefreshCreatureList(); }

// ---- Record editing ------------------------------------------------------

bool TFaunwrightForm::CanEdit() const
{
    // Change handlers use this; it is false while a display method holds Updating, so texts set by
    // the code are not stored back.
    return HasRecord() && !Updating;
}

bool TFaunwrightForm::HasRecord() const
{
    // Used by actions a click starts, which need a record but do not check Updating.
    return CurrentMonster && MonsterBundle;
}

void TFaunwrightForm::StoreNumber(TEdit* edit, NumberStore store)
{
    // TextToInt's result goes to the field through the given lambda, which narrows it as that
    // field needs.
    if (CanEdit())
        store(*CurrentMonster, TextToInt(edit->Text()));
}

void TFaunwrightForm::StoreText(TEdit* edit, TextStore store)
{
    if (CanEdit())
        store(*CurrentMonster, edit->Text());
}

void TFaunwrightForm::StoreFlag(TCheckBox* box, int bit)
{
    if (!CanEdit())
        return;
    // Example: bit 16 gives mask 0x10000; checking sets only that bit and unchecking clears only
    // that bit.
    const std::uint32_t mask = 1u << bit;
    std::uint32_t& flags = CurrentMonster->Flags;
    flags = box->Checked() ? flags | mask : flags & ~mask;
}

void TFaunwrightForm::StoreChoice(ByteField field, std::uint8_t value)
{
    if (CanEdit())
        CurrentMonster->*field = value;
}

// No item chosen (-1) stores 255.
void TFaunwrightForm::StoreComboIndex(TComboBox* combo, ByteField field)
{
    if (CanEdit())
        CurrentMonster->*field = static_cast<std::uint8_t>(combo->ItemIndex());
}

// A whole percentage: "12.5" stores 0.12.
void TFaunwrightForm::StorePercentage(TEdit* edit, float CMonsterType::*field)
{
    if (CanEdit())
        CurrentMonster->*field = static_cast<float>(TextToInt(edit->Text())) * 0.01f;
}

namespace {

// These keep the low bits: 300 stores as 44 in a byte, and 70000 as 4464 in 16 bits.
std::uint8_t LowByte(std::int32_t value) { return static_cast<std::uint8_t>(value); }
std::uint16_t Low16(std::int32_t value) { return static_cast<std::uint16_t>(value); }

}  // namespace

void TFaunwrightForm::e_displaynameChange(TObject*)
{
    // CopyName copies the text into the fixed-width DisplayName field.
    StoreText(e_displayname, [](CMonsterType& m, const std::string& t) { RpgSystem::CopyName(m.DisplayName, t.c_str()); });
}

void TFaunwrightForm::e_scriptChange(TObject*)
{
    StoreText(e_script, [](CMonsterType& m, const std::string& t) { RpgSystem::CopyName(m.ChatManuscript, t.c_str()); });
}

void TFaunwrightForm::e_attackeffectChange(TObject*)
{
    StoreText(e_attackeffect, [](CMonsterType& m, const std::string& t) { m.AttackEffect = t.c_str(); });
}

void TFaunwrightForm::e_notesChange(TObject*)
{
    if (!CanEdit())
        return;
    // The notes are copied into the record and mirrored in the wrapping label.
    CurrentMonster->Notes = e_notes->Text().c_str();
    l_notes->SetCaption(e_notes->Text());
}

void TFaunwrightForm::e_spriteChange(TObject*)
{
    if (!CanEdit())
        return;
    const std::int32_t sprite = TextToInt(e_sprite->Text());
    // The sprite is stored first; SpriteStep then copies the typed number into the follower edits.
    CurrentMonster->Sprite = Low16(sprite);
    SpriteStep(sprite);
}

// Move and attack sprites follow the sprite while they are 0; setting their
// texts stores them through their own handlers.
void TFaunwrightForm::SpriteStep(std::int32_t sprite)
{
    const std::string text = IntToStr(sprite);
    // The new texts run e_movespriteChange and e_attackspriteChange, which pass CanEdit because
    // Updating is not set here, so the followers are stored too.
    if (CurrentMonster->MoveSprite == 0)
        e_movesprite->SetText(text);
    if (CurrentMonster->AttackSprite == 0)
        e_attacksprite->SetText(text);
}

void TFaunwrightForm::e_movespriteChange(TObject*)
{
    StoreNumber(e_movesprite, [](CMonsterType& m, std::int32_t v) { m.MoveSprite = Low16(v); });
}

void TFaunwrightForm::e_attackspriteChange(TObject*)
{
    StoreNumber(e_attacksprite, [](CMonsterType& m, std::int32_t v) { m.AttackSprite = Low16(v); });
}

void TFaunwrightForm::e_levelChange(TObject*)
{
    StoreNumber(e_level, [](CMonsterType& m, std::int32_t v) { m.Level = LowByte(v); });
}

void TFaunwrightForm::e_sightChange(TObject*)
{
    StoreNumber(e_sight, [](CMonsterType& m, std::int32_t v) { m.Sight = LowByte(v); });
}

void TFaunwrightForm::e_attackrangeChange(TObject*)
{
    StoreNumber(e_attackrange, [](CMonsterType& m, std::int32_t v) { m.AttackRange = LowByte(v); });
}

void TFaunwrightForm::e_attackchanceChange(TObject*)
{
    StoreNumber(e_attackchance, [](CMonsterType& m, std::int32_t v) { m.RangeHitChance = LowByte(v); });
}

void TFaunwrightForm::e_aggroChange(TObject*)
{
    StoreNumber(e_aggro, [](CMonsterType& m, std::int32_t v) { m.Aggro = LowByte(v); });
}

void TFaunwrightForm::e_experienceChange(TObject*)
{
    StoreNumber(e_experience, [](CMonsterType& m, std::int32_t v) { m.Experience = v; });
}

void TFaunwrightForm::e_movespeedChange(TObject*)
{
    StoreNumber(e_movespeed, [](CMonsterType& m, std::int32_t v) { m.MoveSpeed = v; });
}

void TFaunwrightForm::e_lightradiusChange(TObject*)
{
    StoreNumber(e_lightradius, [](CMonsterType& m, std::int32_t v) { m.LightRadius = v; });
}

void TFaunwrightForm::le_teamChange(TObject*)
{
    StoreNumber(le_team, [](CMonsterType& m, std::int32_t v) { m.Team = v; });
}

void TFaunwrightForm::e_attackspeedChange(TObject*)
{
    StoreNumber(e_attackspeed, [](CMonsterType& m, std::int32_t v) { m.AttackSpeed = v; });
}

void TFaunwrightForm::e_effectchanceChange(TObject*)
{
    StoreNumber(e_effectchance, [](CMonsterType& m, std::int32_t v) { m.EffectChance = v; });
}

void TFaunwrightForm::e_magictimeChange(TObject*)
{
    StoreNumber(e_magictime, [](CMonsterType& m, std::int32_t v) { m.SpellDelay = v; });
}

void TFaunwrightForm::e_cpchanceChange(TObject*)
{
    StoreNumber(e_cpchance, [](CMonsterType& m, std::int32_t v) { m.CoinChance[0] = v; });
}

void TFaunwrightForm::e_spchanceChange(TObject*)
{
    StoreNumber(e_spchance, [](CMonsterType& m, std::int32_t v) { m.CoinChance[1] = v; });
}

void TFaunwrightForm::e_gpchanceChange(TObject*)
{
    StoreNumber(e_gpchance, [](CMonsterType& m, std::int32_t v) { m.CoinChance[2] = v; });
}

void TFaunwrightForm::e_cpmaxChange(TObject*)
{
    StoreNumber(e_cpmax, [](CMonsterType& m, std::int32_t v) { m.CoinMax[0] = v; });
}

void TFaunwrightForm::e_spmaxChange(TObject*)
{
    StoreNumber(e_spmax, [](CMonsterType& m, std::int32_t v) { m.CoinMax[1] = v; });
}

void TFaunwrightForm::e_gpmaxChange(TObject*)
{
    StoreNumber(e_gpmax, [](CMonsterType& m, std::int32_t v) { m.CoinMax[2] = v; });
}

void TFaunwrightForm::e_itemchanceChange(TObject*)
{
    StoreNumber(e_itemchance, [](CMonsterType& m, std::int32_t v) { m.PrimaryItemChance = v; });
}

void TFaunwrightForm::e_itemcountChange(TObject*)
{
    StoreNumber(e_itemcount, [](CMonsterType& m, std::int32_t v) { m.PrimaryItemCount = v; });
}

void TFaunwrightForm::e_secondaryitemchanceChange(TObject*)
{
    StoreNumber(e_secondaryitemchance, [](CMonsterType& m, std::int32_t v) { m.SecondaryItemChance = v; });
}

void TFaunwrightForm::e_secondaryitemcountChange(TObject*)
{
    StoreNumber(e_secondaryitemcount, [](CMonsterType& m, std::int32_t v) { m.SecondaryItemCount = v; });
}

void TFaunwrightForm::e_criticalChange(TObject*) { StorePercentage(e_critical, &CMonsterType::Critical); }
void TFaunwrightForm::e_fumbleChange(TObject*) { StorePercentage(e_fumble, &CMonsterType::Fumble); }

void TFaunwrightForm::e_maxhpChange(TObject*)
{
    // Max HP keeps its decimals when typed, though ShowMonster displays it truncated.
    if (CanEdit())
        CurrentMonster->MaxHP = TextToFloat(e_maxhp->Text());
}

void TFaunwrightForm::cmb_creaturetypeChange(TObject*) { StoreComboIndex(cmb_creaturetype, &CMonsterType::CreatureType); }
void TFaunwrightForm::cmb_attacktypeChange(TObject*) { StoreComboIndex(cmb_attacktype, &CMonsterType::AttackType); }
void TFaunwrightForm::cmb_attacknameChange(TObject*) { StoreComboIndex(cmb_attackname, &CMonsterType::AttackName); }
void TFaunwrightForm::cmb_behaviourChange(TObject*) { StoreComboIndex(cmb_behaviour, &CMonsterType::Behaviour); }

// Each radio stores its own position in the matching ShowRadios array.
void TFaunwrightForm::rb_giftedClick(TObject*) { StoreChoice(&CMonsterType::Deity, 0); }
void TFaunwrightForm::rb_shiningClick(TObject*) { StoreChoice(&CMonsterType::Deity, 1); }
void TFaunwrightForm::rb_nodeityClick(TObject*) { StoreChoice(&CMonsterType::Deity, 2); }
void TFaunwrightForm::rb_maleClick(TObject*) { StoreChoice(&CMonsterType::Gender, 0); }
void TFaunwrightForm::rb_femaleClick(TObject*) { StoreChoice(&CMonsterType::Gender, 1); }
void TFaunwrightForm::rb_randomgenderClick(TObject*) { StoreChoice(&CMonsterType::Gender, 2); }
void TFaunwrightForm::rb_nogenderClick(TObject*) { StoreChoice(&CMonsterType::Gender, 3); }
void TFaunwrightForm::rb_whiteClick(TObject*) { StoreChoice(&CMonsterType::SoulColor, 0); }
void TFaunwrightForm::rb_redClick(TObject*) { StoreChoice(&CMonsterType::SoulColor, 1); }
void TFaunwrightForm::rb_greenClick(TObject*) { StoreChoice(&CMonsterType::SoulColor, 2); }
void TFaunwrightForm::rb_blueClick(TObject*) { StoreChoice(&CMonsterType::SoulColor, 3); }
void TFaunwrightForm::rb_yellowClick(TObject*) { StoreChoice(&CMonsterType::SoulColor, 4); }
void TFaunwrightForm::rb_randomcolorClick(TObject*) { StoreChoice(&CMonsterType::SoulColor, 5); }

void TFaunwrightForm::cb_determinedClick(TObject*) { StoreFlag(cb_determined, DeterminedBit); }
void TFaunwrightForm::cb_socialClick(TObject*) { StoreFlag(cb_social, SocialBit); }
void TFaunwrightForm::cb_magicuserClick(TObject*) { StoreFlag(cb_magicuser, MagicUserBit); }
void TFaunwrightForm::cb_forcesocialClick(TObject*) { StoreFlag(cb_forcesocial, ForceSocialBit); }
void TFaunwrightForm::cb_slayerClick(TObject*) { StoreFlag(cb_slayer, SlayerBit); }
void TFaunwrightForm::cb_noidlemoveClick(TObject*) { StoreFlag(cb_noidlemove, NoIdleMoveBit); }
void TFaunwrightForm::cb_flyingClick(TObject*) { StoreFlag(cb_flying, FlyingBit); }
void TFaunwrightForm::cb_etherealClick(TObject*) { StoreFlag(cb_ethereal, EtherealBit); }
void TFaunwrightForm::cb_npcClick(TObject*) { StoreFlag(cb_npc, NpcBit); }
void TFaunwrightForm::cb_usesshieldClick(TObject*) { StoreFlag(cb_usesshield, UsesShieldBit); }
void TFaunwrightForm::cb_causesdarknessClick(TObject*) { StoreFlag(cb_causesdarkness, CausesDarknessBit); }

void TFaunwrightForm::btn_copynameClick(TObject*)
{
    // Setting the text runs e_displaynameChange, which stores it when a record can be edited.
    e_displayname->SetText(e_creaturename->Text());
}

// ---- Stats and chat lists ------------------------------------------------

namespace {

std::string StatLine(const CMonsterType& monster, int stat)
{
    // Rebuilds one stat line in the same form ShowStats writes.
    return std::string(CMonsterType::GetStatName(stat)) + ": " + TFaunwrightForm::FloatToText(monster.Stats[stat]);
}

std::string ChatLine(std::size_t index, const CCharString& text)
{
    return IntToStr(static_cast<std::int64_t>(index)) + ": " + Text(text);
}

// The selected line when it stands for an element of a list of `count`.
std::optional<std::size_t> SelectedElement(const TListBox* list, std::size_t count)
{
    const int line = list->ItemIndex();
    // Both bounds are checked: count keeps the index inside the record's vector, and the list
    // count keeps it on a line that exists.
    if (line < 0 || static_cast<std::size_t>(line) >= count || line >= list->Items().Count())
        return std::nullopt;
    return static_cast<std::size_t>(line);
}

}  // namespace

void TFaunwrightForm::lb_statsClick(TObject*)
{
    if (!HasRecord())
        return;
    const auto stat = SelectedElement(lb_stats, CMonsterType::StatCount);
    if (!stat)
        return;
    // The guard keeps e_valueChange from storing the formatted text back into the stat.
    UpdatingScope updating(Updating);
    e_value->SetText(FloatToText(CurrentMonster->Stats[*stat]));
}

void TFaunwrightForm::e_valueChange(TObject*)
{
    if (!CanEdit())
        return;
    const auto stat = SelectedElement(lb_stats, CMonsterType::StatCount);
    if (!stat)
        return;
    CurrentMonster->Stats[*stat] = TextToFloat(e_value->Text());
    // Only the edited stat's line is rewritten, with its new value.
    lb_stats->Items().Put(static_cast<int>(*stat), StatLine(*CurrentMonster, static_cast<int>(*stat)));
}

TFaunwrightForm::SChatList TFaunwrightForm::ChatList(int kind)
{
    // Reads CurrentMonster's vectors, so callers check for a record first; any kind other than
    // IdleChat and CombatChat gives the death chat.
    switch (kind) {
    case IdleChat:
        return {CurrentMonster->IdleChat, lb_idlechat, e_idlechat};
    case CombatChat:
        return {CurrentMonster->CombatChat, lb_combatchat, e_combatchat};
    default:
        return {CurrentMonster->DeathChat, lb_deathchat, e_deathchat};
    }
}

void TFaunwrightForm::AddChatLine(int kind)
{
    if (!HasRecord())
        return;
    // A new line starts empty and unselected; it is filled by selecting it and typing into the
    // edit below the list.
    ChatList(kind).Elements.emplace_back("");
    ShowChatLists();
}

void TFaunwrightForm::RemoveChatLine(int kind)
{
    if (!HasRecord())
        return;
    const SChatList chat = ChatList(kind);
    const auto element = SelectedElement(chat.List, chat.Elements.size());
    if (!element)
        return;
    // The lines after the removed one are renumbered when the lists are rebuilt.
    chat.Elements.erase(chat.Elements.begin() + static_cast<std::ptrdiff_t>(*element));
    ShowChatLists();
}

void TFaunwrightForm::ShowChatLine(int kind)
{
    if (!HasRecord())
        return;
    const SChatList chat = ChatList(kind);
    const auto element = SelectedElement(chat.List, chat.Elements.size());
    if (!element)
        return;
    // The guard keeps StoreChatLine from writing the shown text back.
    UpdatingScope updating(Updating);
    chat.Edit->SetText(Text(chat.Elements[*element]));
}

void TFaunwrightForm::StoreChatLine(int kind)
{
    if (!CanEdit())
        return;
    const SChatList chat = ChatList(kind);
    const auto element = SelectedElement(chat.List, chat.Elements.size());
    if (!element)
        return;
    chat.Elements[*element] = chat.Edit->Text().c_str();
    // Rewrites just this line, with its index prefix.
    chat.List->Items().Put(static_cast<int>(*element), ChatLine(*element, chat.Elements[*element]));
}

void TFaunwrightForm::btn_addidlechatClick(TObject*) { AddChatLine(IdleChat); }
void TFaunwrightForm::btn_addcombatchatClick(TObject*) { AddChatLine(CombatChat); }
void TFaunwrightForm::btn_adddeathchatClick(TObject*) { AddChatLine(DeathChat); }
void TFaunwrightForm::btn_removeidlechatClick(TObject*) { RemoveChatLine(IdleChat); }
void TFaunwrightForm::btn_removecombatchatClick(TObject*) { RemoveChatLine(CombatChat); }
void TFaunwrightForm::btn_removedeathchatClick(TObject*) { RemoveChatLine(DeathChat); }
void TFaunwrightForm::lb_idlechatClick(TObject*) { ShowChatLine(IdleChat); }
void TFaunwrightForm::lb_combatchatClick(TObject*) { ShowChatLine(CombatChat); }
void TFaunwrightForm::lb_deathchatClick(TObject*) { ShowChatLine(DeathChat); }
void TFaunwrightForm::e_idlechatChange(TObject*) { StoreChatLine(IdleChat); }
void TFaunwrightForm::e_combatchatChange(TObject*) { StoreChatLine(CombatChat); }
void TFaunwrightForm::e_deathchatChange(TObject*) { StoreChatLine(DeathChat); }

void TFaunwrightForm::i_spritecolorClick(TObject*)
{
    if (!HasRecord())
        return;
    std::uint8_t* rgb = CurrentMonster->SpriteColor;
    // The dialog opens on the record's colour; a cancel changes nothing.
    cd_color->SetColor(RGBColor(rgb[0], rgb[1], rgb[2]));
    if (!cd_color->Execute())
        return;
    const TColor chosen = cd_color->Color();
    // The chosen colour goes into the record's three bytes, and the swatch is repainted from them.
    rgb[0] = static_cast<std::uint8_t>(RedOf(chosen));
    rgb[1] = static_cast<std::uint8_t>(GreenOf(chosen));
    rgb[2] = static_cast<std::uint8_t>(BlueOf(chosen));
    DrawSpriteColor(rgb[0], rgb[1], rgb[2]);
}

void TFaunwrightForm::btn_clearallClick(TObject*)
{
    if (!CurrentMonster)
        return;
    // Reset clears the record, and ShowMonster redisplays it; the display's Updating guard keeps
    // the handlers from storing anything back.
    CurrentMonster->Reset();
    ShowMonster();
}

void TFaunwrightForm::btn_saveClick(TObject*) {}

// ---- Bundle and monster commands ------------------------------------------

void TFaunwrightForm::ReplaceBundle(std::unique_ptr<CMonsterTypeBundle> bundle)
{
    // The pointers into the old bundle held here and by NewMonsterDlg and MonsterBalanceForm are
    // cleared before the move assignment destroys that bundle.
    CurrentMonster = nullptr;
    ListedMonsters.clear();
    // Cleared here because RefreshCreatureList returns at once for a null bundle, which FormClose
    // passes.
    lb_creatures->Items().Clear();
    if (NewMonsterDlg) {
        NewMonsterDlg->MonsterBundle = nullptr;
        NewMonsterDlg->TemplateMonster = nullptr;
        NewMonsterDlg->NewMonster = nullptr;
    }
    if (MonsterBalanceForm)
        MonsterBalanceForm->ForgetBundle();
    MonsterBundle = std::move(bundle);
    RefreshCreatureList();
}

void TFaunwrightForm::DeleteMonster(CMonsterType* monster)
{
    if (CurrentMonster == monster)
        CurrentMonster = nullptr;
    // std::erase removes every copy of the pointer from ListedMonsters.
    std::erase(ListedMonsters, monster);
    if (NewMonsterDlg) {
        if (NewMonsterDlg->TemplateMonster == monster)
            NewMonsterDlg->TemplateMonster = nullptr;
        if (NewMonsterDlg->NewMonster == monster)
            NewMonsterDlg->NewMonster = nullptr;
    }
    // The bundle drops the record last, once nothing here still points at it.
    MonsterBundle->DeleteMonsterType(monster);
}

void TFaunwrightForm::mi_newbundleClick(TObject*)
{
    ReplaceBundle(std::make_unique<CMonsterTypeBundle>());
    // A new bundle has no path yet, so the next save asks for one.
    HasFileName = false;
    // With CurrentMonster cleared, this shows the default record's values.
    ShowMonster();
}

// Only a bundle that loads replaces the one being edited.
void TFaunwrightForm::mi_openbundleClick(TObject*)
{
    if (!od_openbundle->Execute())
        return;
    const std::string path = od_openbundle->FileName();
    auto loaded = std::make_unique<CMonsterTypeBundle>();
    // The file is loaded into a separate bundle; on failure that bundle is freed when loaded goes
    // out of scope and the current one stays.
    if (loaded->LoadFile(path.c_str()) != EFileResult::Done) {
        Application.MessageBox("Unable to open bundle", "Error", ErrorFlags);
        return;
    }
    ReplaceBundle(std::move(loaded));
    // The label holds the path that mi_savebundleClick saves to.
    l_directory->SetCaption(path);
    HasFileName = true;
}

bool TFaunwrightForm::SaveBundle(const std::string& path)
{
    if (MonsterBundle->SaveFile(path.c_str()) == EFileResult::Done)
        return true;
    Application.MessageBox("Unable to save bundle", "Error", ErrorFlags);
    return false;
}

void TFaunwrightForm::mi_savebundleasClick(TObject*)
{
    if (!MonsterBundle || !sd_savebundle->Execute())
        return;
    const std::string path = sd_savebundle->FileName();
    if (!SaveBundle(path))
        return;
    l_directory->SetCaption(path);
    HasFileName = true;
}

void TFaunwrightForm::mi_savebundleClick(TObject*)
{
    if (!MonsterBundle)
        return;
    if (!HasFileName) {
        // Without a path, saving goes through Save As, which asks for one.
        mi_savebundleasClick(mi_savebundleas);
        return;
    }
    // The path is read back from the directory label set by the last open or Save As.
    if (SaveBundle(l_directory->Caption()))
        Application.MessageBox("Bundle saved!", "Message", MB_OK);
}

void TFaunwrightForm::mi_exportClick(TObject*)
{
    if (!CurrentMonster || !MonsterBundle || !sd_savemonster->Execute())
        return;
    // Writes only the current record; each file result gets its own message.
    switch (CMonsterTypeBundle::SaveMonsterFile(sd_savemonster->FileName().c_str(), *CurrentMonster)) {
    case EFileResult::CannotOpen:
        Application.MessageBox("Unable to open file", "Error", ErrorFlags);
        break;
    case EFileResult::Failed:
        Application.MessageBox("Unable to write file", "Error", ErrorFlags);
        break;
    case EFileResult::Done:
        Application.MessageBox("Monster exported", "Success", MB_OK);
        break;
    }
}

void TFaunwrightForm::mi_importClick(TObject*)
{
    if (!MonsterBundle) {
        Application.MessageBox("No bundle loaded", "Error", ErrorFlags);
        return;
    }
    if (!od_openmonster->Execute())
        return;
    // The record is read into a separate object, so a failed read leaves the bundle unchanged.
    auto imported = std::make_unique<CMonsterType>();
    switch (CMonsterTypeBundle::LoadMonsterFile(od_openmonster->FileName().c_str(), *imported)) {
    case EFileResult::CannotOpen:
        Application.MessageBox("Unable to open file", "Error", ErrorFlags);
        return;
    case EFileResult::Failed:
        Application.MessageBox("Unable to read file", "Error", ErrorFlags);
        return;
    case EFileResult::Done:
        break;
    }
    // Remembered before MakeRoomForImport, which may delete the record shown and clear
    // CurrentMonster.
    const bool wasShown = CurrentMonster != nullptr;
    if (!MakeRoomForImport(*imported))
        return;
    const bool added = MonsterBundle->AddMonsterType(imported.get());
    // The bundle owns the record only when the add succeeds; otherwise the unique_ptr frees it on
    // return.
    if (added)
        imported.release();
    RefreshCreatureList();
    // If the replaced record was the one shown, the controls switch to the default record's
    // values.
    if (wasShown && !CurrentMonster)
        ShowMonster();
    if (!added)
        Application.MessageBox("Unable to read file", "Error", ErrorFlags);
}

// Asks before replacing a record of the same name. When the bundle holds
// two records of that name, the add would fail after the delete, so the
// import is refused before anything changes.
bool TFaunwrightForm::MakeRoomForImport(const CMonsterType& imported)
{
    CMonsterType* existing = MonsterBundle->FindMonsterType(imported.DataName);
    if (!existing)
        return true;
    const auto& types = MonsterBundle->GetMonsterTypes();
    const bool another = std::any_of(types.begin(), types.end(), [&](const CMonsterType* type) {
        return type != existing && RpgSystem::SameName(type->DataName, imported.DataName);
    });
    if (another) {
        Application.MessageBox("The name must be unique", "Error", ErrorFlags);
        return false;
    }
    if (Application.MessageBox("Monster already exists, replace?", "Already exists", MB_YESNO) != IDYES)
        return false;
    // Deleted through DeleteMonster, so the form's and the dialog's pointers to it are cleared
    // first.
    DeleteMonster(existing);
    return true;
}

void TFaunwrightForm::mi_exitClick(TObject*)
{
    Close();
}

void TFaunwrightForm::FormClose(TObject*, TCloseAction&)
{
    // Closing drops the bundle through the same path as replacing it, clearing the dialogs'
    // pointers too.
    ReplaceBundle(nullptr);
}

void TFaunwrightForm::AddMonsterThroughDialog(CMonsterType* templateMonster)
{
    if (!MonsterBundle)
        return;
    // The dialog borrows the bundle and, for a copy, the record to start from; it hands back the
    // new record in NewMonster.
    NewMonsterDlg->MonsterBundle = MonsterBundle.get();
    NewMonsterDlg->TemplateMonster = templateMonster;
    if (NewMonsterDlg->ShowModal() != mrOk)
        return;
    // The new record becomes current before the list is rebuilt, then is shown.
    CurrentMonster = NewMonsterDlg->NewMonster;
    RefreshCreatureList();
    ShowMonster();
}

void TFaunwrightForm::mi_addmonsterClick(TObject*) { AddMonsterThroughDialog(nullptr); }
// With no current record this is the same as Add New.
void TFaunwrightForm::mi_copymonsterClick(TObject*) { AddMonsterThroughDialog(CurrentMonster); }

// Deletes the record shown; the question names the data name shown.
void TFaunwrightForm::mi_deletemonsterClick(TObject*)
{
    if (!CurrentMonster || !MonsterBundle)
        return;
    // The name comes from the data name edit, which ShowMonster filled from this record.
    const std::string question = "Are you sure you want to delete " + e_creaturename->Text() + "?";
    if (Application.MessageBox(question, "Delete monster?", MB_YESNO) != IDYES)
        return;
    DeleteMonster(CurrentMonster);
    RefreshCreatureList();
    ShowMonster();
}

// Quick Rebalance, the HTML summary, and the loot and spell lists.

// The level is the text of the level edit, which need not be the stored level.
void TFaunwrightForm::btn_quickrebalanceClick(TObject*)
{
    if (!HasRecord())
        return;
    // The family form borrows the bundle before each show; on OK the family chosen there, which
    // stays chosen from earlier shows, drives the rebalance.
    MonsterBalanceForm->MonsterBundle = MonsterBundle.get();
    if (MonsterBalanceForm->ShowModal() != mrOk || !MonsterBalanceForm->CurrentFamily)
        return;
    const std::int32_t level = StrToInt(e_level->Text());
    Faunwright::QuickRebalance(*CurrentMonster, *MonsterBalanceForm->CurrentFamily, level);
    ShowMonster();
}

// The rows are the listed monsters, in the list's order, written to
// "output.html" in the working folder.
void TFaunwrightForm::btn_htmlsummaryClick(TObject*)
{
    if (!MonsterBundle)
        return;
    if (HTLMDialog->ShowModal() != mrOk)
        return;
    // Each checked box in the HTML dialog turns on one column group.
    Faunwright::SHtmlColumnGroups groups;
    groups.Stats = HTLMDialog->cb_stats->Checked();
    groups.Attack = HTLMDialog->cb_attack->Checked();
    groups.Movement = HTLMDialog->cb_movement->Checked();
    groups.Loot = HTLMDialog->cb_loot->Checked();
    if (Faunwright::WriteHtmlSummary("output.html", ListedMonsters, groups) != EFileResult::Done)
        Application.MessageBox("Unable to open output file", "Error", ErrorFlags);
}

std::optional<std::string> TFaunwrightForm::ChooseItem()
{
    // A cancel gives no name; OK gives whatever the item dialog holds.
    if (MonsterDlg->ShowModal() != mrOk)
        return std::nullopt;
    return MonsterDlg->SelectedItem;
}

std::optional<std::string> TFaunwrightForm::ChooseEffect()
{
    if (EffectListDlg->ShowModal() != mrOk)
        return std::nullopt;
    // OK returns the last clicked effect, or "" when that click chose none; both callers skip an
    // empty name.
    return EffectListDlg->SelectedEffect;
}

// An empty name, or one too long for a name field, is dropped.
void TFaunwrightForm::AddChosenName(NameList list, std::optional<std::string> (TFaunwrightForm::*choose)())
{
    if (!HasRecord())
        return;
    // choose is ChooseItem or ChooseEffect, so one path serves the loot lists and the spell list.
    const std::optional<std::string> name = (this->*choose)();
    // Names of up to NameWidth - 1 characters are kept; longer ones and the empty name are
    // dropped.
    if (!name || name->empty() || name->size() >= Basic::CBinFile::NameWidth)
        return;
    (CurrentMonster->*list).emplace_back(name->c_str());
    // The whole record is redisplayed, so the shares in every list are recomputed.
    ShowMonster();
}

void TFaunwrightForm::RemoveSelectedName(TListBox* box, NameList list)
{
    if (!HasRecord())
        return;
    std::vector<CCharString>& names = CurrentMonster->*list;
    const int line = box->ItemIndex();
    // A line number is the element index, because ShowListShares adds one line per element, in
    // order.
    if (line < 0 || line >= static_cast<int>(names.size()))
        return;
    names.erase(names.begin() + line);
    ShowMonster();
}

void TFaunwrightForm::btn_additemClick(TObject*)
{
    AddChosenName(&CMonsterType::PrimaryItems, &TFaunwrightForm::ChooseItem);
}

void TFaunwrightForm::btn_secondaryadditemClick(TObject*)
{
    AddChosenName(&CMonsterType::SecondaryItems, &TFaunwrightForm::ChooseItem);
}

void TFaunwrightForm::btn_addspellClick(TObject*)
{
    AddChosenName(&CMonsterType::Spells, &TFaunwrightForm::ChooseEffect);
}

void TFaunwrightForm::btn_removeitemClick(TObject*) { RemoveSelectedName(lb_items, &CMonsterType::PrimaryItems); }

void TFaunwrightForm::btn_secondaryremoveitemClick(TObject*)
{
    RemoveSelectedName(lb_secondaryitems, &CMonsterType::SecondaryItems);
}

void TFaunwrightForm::btn_removespellClick(TObject*) { RemoveSelectedName(lb_spells, &CMonsterType::Spells); }

// Needs no monster: the edit's change handler stores the name when there is
// one. An empty choice leaves the edit as it was.
void TFaunwrightForm::btn_attackeffectClick(TObject*)
{
    const std::optional<std::string> name = ChooseEffect();
    if (name && !name->empty())
        e_attackeffect->SetText(*name);
}

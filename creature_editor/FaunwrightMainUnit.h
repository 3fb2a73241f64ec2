/*
 * Declares the creature editor's main window: one form that owns a monster bundle through a
 * unique_ptr, keeps a raw pointer to the record being shown, and keeps a vector of records that
 * matches the lines of the creature list. Widgets and event handlers are public members. Private
 * Create* and Bind* helpers set up the window, and generic Store* helpers take member pointers or
 * function pointers, so one routine can serve many fields. The owned bundle and the pointers into
 * it must change together, which is why ReplaceBundle and DeleteMonster exist. A single global
 * form pointer is declared at the end.
 */
#pragma once

#include "rpgsystem/MonsterTypeBundle.h"
#include "windowing/Windowing.h"

#include <memory>
#include <optional>
#include <string>

// Faunwright's window: the creature list of one monster bundle and the
// controls of the monster type shown. Every edit goes straight into that
// record; only the save and export commands write files.
class TFaunwrightForm : public Windowing::TForm {
public:
    TFaunwrightForm();
    ~TFaunwrightForm() override;

    // A float with two decimals, as "%.2f" prints it.
    static std::string FloatToText(float value);
    // A number's integer part, toward zero, in full decimal; NaN and the
    // infinities as FloatToText shows them.
    static std::string FloatToWholeText(double value);

    void ShowMonster();
    void ShowStats();
    void ShowChatLists();
    void RefreshCreatureList();
    // Each channel is an 8-bit value, so every colour component passed in lies in 0 to 255.
    void DrawSpriteColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    // Lends the bundle without giving up ownership. ReplaceBundle resets the owning unique_ptr, so
    // a caller must not hold this pointer across that call.
    RpgSystem::CMonsterTypeBundle* GetMonsterBundle() const { return MonsterBundle.get(); }
    // Null until a record is selected, because the field starts as nullptr; callers must test it
    // before dereferencing.
    RpgSystem::CMonsterType* GetCurrentMonster() const { return CurrentMonster; }
    bool GetHasFileName() const { return HasFileName; }
    // The record of each line of lb_creatures, in line order.
    const RpgSystem::TDMonsterTypeVec& GetListedMonsters() const { return ListedMonsters; }

    // Of the menu items below, mi_file, mi_monsters, N1 and N2 have no Click handler in this
    // class; every other mi_ item has one named after it.
    Windowing::TMainMenu* MainMenu1;
    Windowing::TMenuItem* mi_file;
    Windowing::TMenuItem* mi_newbundle;
    Windowing::TMenuItem* mi_openbundle;
    Windowing::TMenuItem* mi_savebundle;
    Windowing::TMenuItem* mi_savebundleas;
    Windowing::TMenuItem* N1;
    Windowing::TMenuItem* mi_export;
    Windowing::TMenuItem* mi_import;
    Windowing::TMenuItem* N2;
    Windowing::TMenuItem* mi_exit;
    Windowing::TMenuItem* mi_monsters;
    Windowing::TMenuItem* mi_addmonster;
    Windowing::TMenuItem* mi_copymonster;
    Windowing::TMenuItem* mi_deletemonster;

    Windowing::TGroupBox* gb_creaturelist;
    Windowing::TListBox* lb_creatures;
    Windowing::TButton* btn_htmlsummary;
    Windowing::TGroupBox* GroupBox1;
    // The two sort radios and the two combo boxes each have their own handler in the creature-list
    // group below.
    Windowing::TRadioButton* rb_sortname;
    Windowing::TRadioButton* rb_sortlevel;
    Windowing::TComboBox* cmb_levelranges;
    Windowing::TComboBox* cmb_listtype;

    Windowing::TGroupBox* gb_creatureinfo;
    Windowing::TEdit* e_creaturename;
    Windowing::TButton* btn_copyname;
    Windowing::TEdit* e_displayname;

    Windowing::TGroupBox* gb_creaturestats;
    // lb_stats and e_value work as a pair through lb_statsClick and e_valueChange. Unlike the
    // other stat edits, e_value has no single field in its name.
    Windowing::TListBox* lb_stats;
    Windowing::TButton* btn_quickrebalance;
    Windowing::TEdit* e_value;
    Windowing::TEdit* e_maxhp;
    Windowing::TEdit* e_movespeed;
    Windowing::TEdit* e_lightradius;
    Windowing::TCheckBox* cb_flying;
    Windowing::TCheckBox* cb_ethereal;
    Windowing::TCheckBox* cb_causesdarkness;

    Windowing::TGroupBox* gb_creaturetype;
    Windowing::TComboBox* cmb_creaturetype;
    Windowing::TEdit* e_sprite;
    Windowing::TEdit* e_movesprite;
    Windowing::TEdit* e_attacksprite;
    // An image rather than an edit: it reacts through i_spritecolorClick and is drawn by
    // DrawSpriteColor, with cd_color as the colour dialog available to it.
    Windowing::TImage* i_spritecolor;
    Windowing::TEdit* e_level;
    Windowing::TEdit* e_experience;
    Windowing::TGroupBox* gb_gender;
    Windowing::TRadioButton* rb_male;
    Windowing::TRadioButton* rb_female;
    Windowing::TRadioButton* rb_randomgender;
    Windowing::TRadioButton* rb_nogender;
    // Declared as a group box, not a radio button, despite its prefix. The six soul-colour radio
    // buttons follow it.
    Windowing::TGroupBox* rb_soulcolor;
    Windowing::TRadioButton* rb_white;
    Windowing::TRadioButton* rb_red;
    Windowing::TRadioButton* rb_green;
    Windowing::TRadioButton* rb_blue;
    Windowing::TRadioButton* rb_yellow;
    Windowing::TRadioButton* rb_randomcolor;
    Windowing::TGroupBox* gb_deity;
    Windowing::TRadioButton* rb_gifted;
    Windowing::TRadioButton* rb_shining;
    Windowing::TRadioButton* rb_nodeity;
    // A labeled edit, not a plain TEdit, so it cannot be passed to StoreNumber or StoreText, which
    // take TEdit pointers.
    Windowing::TLabeledEdit* le_team;

    // Five TTabSheet members follow, one for each of the five Create*Page helpers named in the
    // private section.
    Windowing::TPageControl* pg_pages;
    Windowing::TTabSheet* ts_attackinfo;
    Windowing::TGroupBox* gb_creatureattacks;
    Windowing::TComboBox* cmb_attacktype;
    Windowing::TComboBox* cmb_attackname;
    Windowing::TEdit* e_attackspeed;
    Windowing::TEdit* e_attackrange;
    Windowing::TEdit* e_attackchance;
    Windowing::TEdit* e_critical;
    Windowing::TEdit* e_fumble;
    Windowing::TEdit* e_attackeffect;
    Windowing::TButton* btn_attackeffect;
    Windowing::TEdit* e_effectchance;
    Windowing::TGroupBox* GroupBox6;
    Windowing::TCheckBox* cb_usesshield;
    Windowing::TTabSheet* ts_aiinfo;
    Windowing::TGroupBox* gb_creatureai;
    Windowing::TComboBox* cmb_behaviour;
    Windowing::TEdit* e_sight;
    Windowing::TEdit* e_aggro;
    Windowing::TCheckBox* cb_determined;
    Windowing::TCheckBox* cb_magicuser;
    Windowing::TCheckBox* cb_social;
    Windowing::TCheckBox* cb_forcesocial;
    Windowing::TCheckBox* cb_slayer;
    Windowing::TCheckBox* cb_noidlemove;
    Windowing::TGroupBox* gb_npcinfo;
    Windowing::TCheckBox* cb_npc;
    Windowing::TEdit* e_script;
    Windowing::TTabSheet* ts_spells;
    Windowing::TGroupBox* gb_creaturespells;
    Windowing::TEdit* e_magictime;
    Windowing::TListBox* lb_spells;
    Windowing::TButton* btn_addspell;
    Windowing::TButton* btn_removespell;
    Windowing::TTabSheet* ts_lootinfo;
    Windowing::TGroupBox* gb_loot;
    // The coin loot comes as chance and maximum pairs for cp, sp and gp, and each edit has its own
    // Change handler.
    Windowing::TEdit* e_cpchance;
    Windowing::TEdit* e_cpmax;
    Windowing::TEdit* e_spchance;
    Windowing::TEdit* e_spmax;
    Windowing::TEdit* e_gpchance;
    Windowing::TEdit* e_gpmax;
    Windowing::TEdit* e_itemchance;
    Windowing::TEdit* e_itemcount;
    Windowing::TEdit* e_secondaryitemchance;
    Windowing::TEdit* e_secondaryitemcount;
    Windowing::TListBox* lb_items;
    Windowing::TButton* btn_additem;
    Windowing::TButton* btn_removeitem;
    Windowing::TListBox* lb_secondaryitems;
    Windowing::TButton* btn_secondaryadditem;
    Windowing::TButton* btn_secondaryremoveitem;
    Windowing::TTabSheet* ts_monsterchat;
    Windowing::TGroupBox* GroupBox3;
    // The chat page repeats one pattern three times, for idle, combat and death: a list, an add
    // button, a remove button and an edit, each with a handler.
    Windowing::TListBox* lb_idlechat;
    Windowing::TButton* btn_addidlechat;
    Windowing::TButton* btn_removeidlechat;
    Windowing::TEdit* e_idlechat;
    Windowing::TGroupBox* GroupBox4;
    Windowing::TListBox* lb_combatchat;
    Windowing::TButton* btn_addcombatchat;
    Windowing::TButton* btn_removecombatchat;
    Windowing::TEdit* e_combatchat;
    Windowing::TGroupBox* GroupBox5;
    Windowing::TListBox* lb_deathchat;
    Windowing::TButton* btn_adddeathchat;
    Windowing::TButton* btn_removedeathchat;
    Windowing::TEdit* e_deathchat;

    Windowing::TGroupBox* GroupBox2;
    Windowing::TLabel* l_notes;
    Windowing::TEdit* e_notes;
    Windowing::TLabel* l_directory;

    // Dialog pointers; ReplaceBundle's comment notes that the dialogs are lent pointers into the
    // bundle.
    Windowing::TColorDialog* cd_color;
    Windowing::TOpenDialog* od_openbundle;
    Windowing::TSaveDialog* sd_savebundle;
    Windowing::TOpenDialog* od_openmonster;
    Windowing::TSaveDialog* sd_savemonster;

    // The creature list.
    void lb_creaturesClick(Windowing::TObject* Sender);
    // Handlers that change how the creature list is sorted or filtered; GetListedMonsters must
    // stay aligned with the list box's lines.
    void rb_sortnameClick(Windowing::TObject* Sender);
    void rb_sortlevelClick(Windowing::TObject* Sender);
    void cmb_levelrangesChange(Windowing::TObject* Sender);
    void cmb_listtypeChange(Windowing::TObject* Sender);

    // Record editing.
    void e_displaynameChange(Windowing::TObject* Sender);
    void btn_copynameClick(Windowing::TObject* Sender);
    void e_scriptChange(Windowing::TObject* Sender);
    void e_attackeffectChange(Windowing::TObject* Sender);
    void e_notesChange(Windowing::TObject* Sender);
    void e_spriteChange(Windowing::TObject* Sender);
    void e_movespriteChange(Windowing::TObject* Sender);
    void e_attackspriteChange(Windowing::TObject* Sender);
    void e_levelChange(Windowing::TObject* Sender);
    void e_sightChange(Windowing::TObject* Sender);
    void e_attackrangeChange(Windowing::TObject* Sender);
    void e_attackchanceChange(Windowing::TObject* Sender);
    void e_aggroChange(Windowing::TObject* Sender);
    void e_experienceChange(Windowing::TObject* Sender);
    void e_movespeedChange(Windowing::TObject* Sender);
    void e_lightradiusChange(Windowing::TObject* Sender);
    void le_teamChange(Windowing::TObject* Sender);
    void e_attackspeedChange(Windowing::TObject* Sender);
    void e_effectchanceChange(Windowing::TObject* Sender);
    void e_magictimeChange(Windowing::TObject* Sender);
    void e_cpchanceChange(Windowing::TObject* Sender);
    void e_spchanceChange(Windowing::TObject* Sender);
    void e_gpchanceChange(Windowing::TObject* Sender);
    void e_cpmaxChange(Windowing::TObject* Sender);
    void e_spmaxChange(Windowing::TObject* Sender);
    void e_gpmaxChange(Windowing::TObject* Sender);
    void e_itemchanceChange(Windowing::TObject* Sender);
    void e_itemcountChange(Windowing::TObject* Sender);
    void e_secondaryitemchanceChange(Windowing::TObject* Sender);
    void e_secondaryitemcountChange(Windowing::TObject* Sender);
    void e_criticalChange(Windowing::TObject* Sender);
    void e_fumbleChange(Windowing::TObject* Sender);
    void e_maxhpChange(Windowing::TObject* Sender);
    void cmb_creaturetypeChange(Windowing::TObject* Sender);
    void cmb_attacktypeChange(Windowing::TObject* Sender);
    void cmb_attacknameChange(Windowing::TObject* Sender);
    void cmb_behaviourChange(Windowing::TObject* Sender);
    void rb_giftedClick(Windowing::TObject* Sender);
    void rb_shiningClick(Windowing::TObject* Sender);
    void rb_nodeityClick(Windowing::TObject* Sender);
    void rb_maleClick(Windowing::TObject* Sender);
    void rb_femaleClick(Windowing::TObject* Sender);
    void rb_randomgenderClick(Windowing::TObject* Sender);
    void rb_nogenderClick(Windowing::TObject* Sender);
    void rb_whiteClick(Windowing::TObject* Sender);
    void rb_redClick(Windowing::TObject* Sender);
    void rb_greenClick(Windowing::TObject* Sender);
    void rb_blueClick(Windowing::TObject* Sender);
    void rb_yellowClick(Windowing::TObject* Sender);
    void rb_randomcolorClick(Windowing::TObject* Sender);
    void cb_determinedClick(Windowing::TObject* Sender);
    void cb_socialClick(Windowing::TObject* Sender);
    void cb_magicuserClick(Windowing::TObject* Sender);
    void cb_forcesocialClick(Windowing::TObject* Sender);
    void cb_slayerClick(Windowing::TObject* Sender);
    void cb_noidlemoveClick(Windowing::TObject* Sender);
    void cb_flyingClick(Windowing::TObject* Sender);
    void cb_etherealClick(Windowing::TObject* Sender);
    void cb_npcClick(Windowing::TObject* Sender);
    void cb_usesshieldClick(Windowing::TObject* Sender);
    void cb_causesdarknessClick(Windowing::TObject* Sender);
    void lb_statsClick(Windowing::TObject* Sender);
    void e_valueChange(Windowing::TObject* Sender);
    void btn_addidlechatClick(Windowing::TObject* Sender);
    void btn_addcombatchatClick(Windowing::TObject* Sender);
    void btn_adddeathchatClick(Windowing::TObject* Sender);
    void btn_removeidlechatClick(Windowing::TObject* Sender);
    void btn_removecombatchatClick(Windowing::TObject* Sender);
    void btn_removedeathchatClick(Windowing::TObject* Sender);
    void lb_idlechatClick(Windowing::TObject* Sender);
    void lb_combatchatClick(Windowing::TObject* Sender);
    void lb_deathchatClick(Windowing::TObject* Sender);
    void e_idlechatChange(Windowing::TObject* Sender);
    void e_combatchatChange(Windowing::TObject* Sender);
    void e_deathchatChange(Windowing::TObject* Sender);
    void i_spritecolorClick(Windowing::TObject* Sender);
    // Bound to no control.
    void btn_clearallClick(Windowing::TObject* Sender);
    void btn_saveClick(Windowing::TObject* Sender);

    // Bundle and monster commands.
    void mi_newbundleClick(Windowing::TObject* Sender);
    void mi_openbundleClick(Windowing::TObject* Sender);
    void mi_savebundleClick(Windowing::TObject* Sender);
    void mi_savebundleasClick(Windowing::TObject* Sender);
    void mi_exportClick(Windowing::TObject* Sender);
    void mi_importClick(Windowing::TObject* Sender);
    void mi_exitClick(Windowing::TObject* Sender);
    // Action is passed by reference, so the handler can change how the window closes.
    void FormClose(Windowing::TObject* Sender, Windowing::TCloseAction& Action);
    void mi_addmonsterClick(Windowing::TObject* Sender);
    void mi_copymonsterClick(Windowing::TObject* Sender);
    void mi_deletemonsterClick(Windowing::TObject* Sender);

    // Quick Rebalance, the HTML summary, and the loot and spell lists.
    void btn_quickrebalanceClick(Windowing::TObject* Sender);
    void btn_htmlsummaryClick(Windowing::TObject* Sender);
    void btn_additemClick(Windowing::TObject* Sender);
    void btn_removeitemClick(Windowing::TObject* Sender);
    void btn_secondaryadditemClick(Windowing::TObject* Sender);
    void btn_secondaryremoveitemClick(Windowing::TObject* Sender);
    void btn_addspellClick(Windowing::TObject* Sender);
    void btn_removespellClick(Windowing::TObject* Sender);
    void btn_attackeffectClick(Windowing::TObject* Sender);

private:
    // Only forward-declared here. ChatList returns it by value, so the struct must be complete
    // wherever ChatList is defined or called.
    struct SChatList;

    // Private construction helpers, each building one area of the window. The Bind* helpers attach
    // the public handlers to the controls.
    void CreateMenu();
    void CreateCreatureList();
    void CreateNameControls();
    void CreateStatControls();
    void CreateTypeControls();
    void CreatePages();
    void CreateCombatPage();
    void CreateAiPage();
    void CreateSpellPage();
    void CreateLootPage();
    void CreateChatPage();
    void CreateNotes();
    void CreateDialogs();
    void BindHandlers();
    void BindValueHandlers();
    void BindListHandlers();
    void BindCommandHandlers();

    // The full test: a record to write into, and not filling controls.
    bool CanEdit() const;
    // The record test: a record to work on.
    bool HasRecord() const;
    // Non-const even though it returns a const reference, so it may change form state while
    // picking the record it returns.
    const RpgSystem::CMonsterType& ShownRecord();
    void ShowRadios(const RpgSystem::CMonsterType& shown);
    // Takes the record's strings as a vector of CCharString and a target list box, so the same
    // routine can fill any of the form's string lists.
    void ShowListShares(Windowing::TListBox* list, const std::vector<Basic::CCharString>& elements);
    using NumberStore = void (*)(RpgSystem::CMonsterType& monster, std::int32_t value);
    using TextStore = void (*)(RpgSystem::CMonsterType& monster, const std::string& text);
    using ByteField = std::uint8_t RpgSystem::CMonsterType::*;
    // NumberStore and TextStore are plain function pointers, not std::function, so a caller can
    // pass a free or static function or a lambda without captures; a lambda that captures would
    // not convert.
    void StoreNumber(Windowing::TEdit* edit, NumberStore store);
    void StoreText(Windowing::TEdit* edit, TextStore store);
    void StoreFlag(Windowing::TCheckBox* box, int bit);
    // ByteField points to a uint8_t member of CMonsterType, so StoreChoice and StoreComboIndex
    // write one byte-wide field and can store only values from 0 to 255.
    void StoreChoice(ByteField field, std::uint8_t value);
    void StoreComboIndex(Windowing::TComboBox* combo, ByteField field);
    // Writes through a pointer to a float member directly, unlike StoreNumber, which goes through
    // a NumberStore function.
    void StorePercentage(Windowing::TEdit* edit, float RpgSystem::CMonsterType::*field);
    // All five chat helpers share one int kind argument, which ChatList turns into an SChatList
    // for the matching set of chat controls.
    SChatList ChatList(int kind);
    void AddChatLine(int kind);
    void RemoveChatLine(int kind);
    void ShowChatLine(int kind);
    void StoreChatLine(int kind);
    // Takes a signed 32-bit sprite value.
    void SpriteStep(std::int32_t sprite);

    // The loot and spell lists: a name from a chooser, or none when it was
    // not closed with OK.
    using NameList = std::vector<Basic::CCharString> RpgSystem::CMonsterType::*;
    std::optional<std::string> ChooseItem();
    std::optional<std::string> ChooseEffect();
    // choose is a pointer to a member function of this form with the signature of ChooseItem and
    // ChooseEffect, so either can be passed as &TFaunwrightForm::ChooseItem. NameList lets one
    // routine append to any vector<CCharString> member of the record.
    void AddChosenName(NameList list, std::optional<std::string> (TFaunwrightForm::*choose)());
    // Pairs a list box with the record member it shows, so one routine removes the selected line's
    // name from whichever list it is given.
    void RemoveSelectedName(Windowing::TListBox* box, NameList list);

    // Replaces the bundle (or deletes it, for nullptr) and every pointer
    // into the old one: the current monster, the list lines' records, and
    // what the dialogs were lent.
    void ReplaceBundle(std::unique_ptr<RpgSystem::CMonsterTypeBundle> bundle);
    // Deletes one record of the bundle and every pointer to it.
    void DeleteMonster(RpgSystem::CMonsterType* monster);
    // Shows the failure message; true when saved.
    bool SaveBundle(const std::string& path);
    // Takes a raw record pointer to serve as the template for the new monster.
    void AddMonsterThroughDialog(RpgSystem::CMonsterType* templateMonster);
    // Deletes the record that `imported` replaces, when there is one and the
    // user agrees; false when the import must stop.
    bool MakeRoomForImport(const RpgSystem::CMonsterType& imported);

    // Starts false, so a new form has no file name to save to.
    bool HasFileName = false;
    // Points into the object that MonsterBundle owns, so it is valid only while that bundle lives.
    // ReplaceBundle and DeleteMonster are the two helpers that clear it.
    RpgSystem::CMonsterType* CurrentMonster = nullptr;
    // The form's only owning handle to the bundle; every raw pointer in the form that refers into
    // it depends on this object staying alive.
    std::unique_ptr<RpgSystem::CMonsterTypeBundle> MonsterBundle;
    // A plain flag that starts false.
    bool Updating = false;
    // Held by its own unique_ptr, so this record belongs to the form and not to any bundle.
    // ReplaceBundle and DeleteMonster therefore never touch it.
    std::unique_ptr<RpgSystem::CMonsterType> DefaultMonster;
    // Kept index-aligned with lb_creatures, so a list-box index selects the record here. Anything
    // that re-sorts, filters or deletes must update both together.
    RpgSystem::TDMonsterTypeVec ListedMonsters;
};

// Declared extern, so every file that includes this header shares one pointer variable.
extern TFaunwrightForm* FaunwrightForm;

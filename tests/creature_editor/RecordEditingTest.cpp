// Editing the shown record: values, stats, chat lines, colour, and the
// round trip of a rich bundle through every click.
#include "FaunwrightFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace Windowing;
using namespace FaunwrightTesting;
using MonsterTest::StoredMonster;
using RpgSystem::CMonsterType;
using Windowing::Testing::User;
using Names = std::vector<std::string>;

namespace {

// A new bundle is made and Add Monster opens the name dialog, so its script is registered before
// that click. The record named "blank" then becomes the current one that every test edits.
class Editing : public FaunwrightTest {
protected:
    void SetUp() override
    {
        FaunwrightTest::SetUp();
        User::Click(form().mi_newbundle);
        script.ExpectModal(NewMonsterDlg, [] {
            User::Type(NewMonsterDlg->le_itemdataname, "blank");
            User::Click(NewMonsterDlg->OKBtn);
        });
        User::Click(form().mi_addmonster);
    }

    // Valid only while the form has a current monster; the fixture makes sure one exists.
    CMonsterType& monster() { return *form().GetCurrentMonster(); }
};

// Formats a value as the form displays it, with two decimals, for example "7.50".
std::string Float(float value) { return TFaunwrightForm::FloatToText(value); }

}  // namespace

TEST_F(Editing, TypedValuesAreStoredByTheirRules)
{
    TFaunwrightForm& f = form();
    using Field = std::function<std::string(const CMonsterType&)>;
    const struct {
        TEdit* edit;
        const char* text;
        Field field;
        const char* stored;
    } rows[] = {
        {f.e_level, "300", [](const CMonsterType& m) { return std::to_string(m.Level); }, "44"},
        {f.e_level, "-1", [](const CMonsterType& m) { return std::to_string(m.Level); }, "255"},
        {f.e_level, " +12abc", [](const CMonsterType& m) { return std::to_string(m.Level); }, "12"},
        {f.e_sight, "abc", [](const CMonsterType& m) { return std::to_string(m.Sight); }, "0"},
        {f.e_attackrange, "7.9", [](const CMonsterType& m) { return std::to_string(m.AttackRange); }, "7"},
        {f.e_attackchance, "257", [](const CMonsterType& m) { return std::to_string(m.RangeHitChance); }, "1"},
        {f.e_aggro, "-2", [](const CMonsterType& m) { return std::to_string(m.Aggro); }, "254"},
        {f.e_movesprite, "65537", [](const CMonsterType& m) { return std::to_string(m.MoveSprite); }, "1"},
        {f.e_attacksprite, "-1", [](const CMonsterType& m) { return std::to_string(m.AttackSprite); }, "65535"},
        {f.e_experience, "4294967295", [](const CMonsterType& m) { return std::to_string(m.Experience); }, "-1"},
        {f.e_experience, "4294967297", [](const CMonsterType& m) { return std::to_string(m.Experience); }, "1"},
        {f.e_movespeed, "-5", [](const CMonsterType& m) { return std::to_string(m.MoveSpeed); }, "-5"},
        {f.e_lightradius, "9", [](const CMonsterType& m) { return std::to_string(m.LightRadius); }, "9"},
        {f.le_team, "4", [](const CMonsterType& m) { return std::to_string(m.Team); }, "4"},
        {f.e_attackspeed, "3000", [](const CMonsterType& m) { return std::to_string(m.AttackSpeed); }, "3000"},
        {f.e_effectchance, "15", [](const CMonsterType& m) { return std::to_string(m.EffectChance); }, "15"},
        {f.e_magictime, "6", [](const CMonsterType& m) { return std::to_string(m.SpellDelay); }, "6"},
        {f.e_cpchance, "1", [](const CMonsterType& m) { return std::to_string(m.CoinChance[0]); }, "1"},
        {f.e_spchance, "2", [](const CMonsterType& m) { return std::to_string(m.CoinChance[1]); }, "2"},
        {f.e_gpchance, "3", [](const CMonsterType& m) { return std::to_string(m.CoinChance[2]); }, "3"},
        {f.e_cpmax, "4", [](const CMonsterType& m) { return std::to_string(m.CoinMax[0]); }, "4"},
        {f.e_spmax, "5", [](const CMonsterType& m) { return std::to_string(m.CoinMax[1]); }, "5"},
        {f.e_gpmax, "6", [](const CMonsterType& m) { return std::to_string(m.CoinMax[2]); }, "6"},
        {f.e_itemchance, "7", [](const CMonsterType& m) { return std::to_string(m.PrimaryItemChance); }, "7"},
        {f.e_itemcount, "8", [](const CMonsterType& m) { return std::to_string(m.PrimaryItemCount); }, "8"},
        {f.e_secondaryitemchance, "9", [](const CMonsterType& m) { return std::to_string(m.SecondaryItemChance); }, "9"},
        {f.e_secondaryitemcount, "10", [](const CMonsterType& m) { return std::to_string(m.SecondaryItemCount); }, "10"},
        {f.e_critical, "25", [](const CMonsterType& m) { return Float(m.Critical * 100.0f); }, "25.00"},
        {f.e_critical, "12.5", [](const CMonsterType& m) { return Float(m.Critical); }, "0.12"},
        {f.e_fumble, "-3", [](const CMonsterType& m) { return Float(m.Fumble); }, "-0.03"},
        {f.e_maxhp, "12.75x", [](const CMonsterType& m) { return Float(m.MaxHP); }, "12.75"},
        {f.e_maxhp, "1e3", [](const CMonsterType& m) { return Float(m.MaxHP); }, "1000.00"},
        {f.e_maxhp, "inf", [](const CMonsterType& m) { return Float(m.MaxHP); }, "0.00"},
        {f.e_maxhp, "0x10", [](const CMonsterType& m) { return Float(m.MaxHP); }, "0.00"},
        {f.e_maxhp, "1e60", [](const CMonsterType& m) { return Float(m.MaxHP); }, "inf"},
        {f.e_displayname, "A Very Long Display Name Of Forty Chars!",
         [](const CMonsterType& m) { return std::string(m.DisplayName); }, "A Very Long Display Name Of For"},
        {f.e_script, "goblin_talk_with_a_name_longer_than_31",
         [](const CMonsterType& m) { return std::string(m.ChatManuscript); }, "goblin_talk_with_a_name_longer_"},
        {f.e_attackeffect, "poison cloud of exactly forty-one letters",
         [](const CMonsterType& m) { return std::string(m.AttackEffect.GetBuffer()); },
         "poison cloud of exactly forty-one letters"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        Reach(row.edit);
        User::Paste(row.edit, row.text);
        EXPECT_EQ(row.field(monster()), row.stored);
        EXPECT_EQ(row.edit->Text(), row.text);  // the edit keeps what was typed
    }
    // After the 40-letter paste, byte 31 of DisplayName is zero, so the cut text stays terminated
    // inside the field.
    EXPECT_EQ(std::memcmp(monster().DisplayName + 31, "\0", 1), 0);
}

TEST_F(Editing, NotesAreMirroredInTheirLabel)
{
    TFaunwrightForm& f = form();
    User::Type(f.e_notes, "Hi");
    EXPECT_STREQ(monster().Notes.GetBuffer(), "Hi");
    // Typing into the notes edit updates both the record and the label.
    EXPECT_EQ(f.l_notes->Caption(), "Hi");
}

TEST_F(Editing, ChoicesFlagsAndCombos)
{
    TFaunwrightForm& f = form();
    const struct {
        TRadioButton* radio;
        std::uint8_t CMonsterType::*field;
        int value;
    } radios[] = {
        {f.rb_white, &CMonsterType::SoulColor, 0},   {f.rb_yellow, &CMonsterType::SoulColor, 4},
        {f.rb_randomcolor, &CMonsterType::SoulColor, 5}, {f.rb_shining, &CMonsterType::Deity, 1},
        {f.rb_nodeity, &CMonsterType::Deity, 2},     {f.rb_male, &CMonsterType::Gender, 0},
        {f.rb_nogender, &CMonsterType::Gender, 3},
    };
    // Each radio button writes its own value into the field of its group.
    for (const auto& row : radios) {
        User::Click(row.radio);
        EXPECT_EQ(monster().*row.field, row.value) << row.radio->Caption();
    }

    // The top bit is set directly, and clicking the creature reloads the checkboxes. Each checkbox
    // is then shown to toggle only its own bit (bits 0 to 5 and 16 to 20) and to keep the others.
    monster().Flags = 0x80000000u;
    ClickCreature("blank");
    const struct {
        TCheckBox* box;
        int bit;
    } boxes[] = {
        {f.cb_determined, 0}, {f.cb_social, 1},  {f.cb_magicuser, 2},   {f.cb_forcesocial, 3},
        {f.cb_slayer, 4},     {f.cb_noidlemove, 5}, {f.cb_flying, 16},  {f.cb_ethereal, 17},
        {f.cb_npc, 18},       {f.cb_usesshield, 19}, {f.cb_causesdarkness, 20},
    };
    for (const auto& row : boxes) {
        Reach(row.box);
        User::Click(row.box);
        EXPECT_EQ(monster().Flags, 0x80000000u | 1u << row.bit) << row.box->Caption();
        User::Click(row.box);
        EXPECT_EQ(monster().Flags, 0x80000000u);
    }

    User::Pick(f.cmb_creaturetype, 15);
    Reach(f.cmb_attacktype);
    User::Pick(f.cmb_attacktype, 4);
    User::Pick(f.cmb_attackname, 9);
    Reach(f.cmb_behaviour);
    User::Pick(f.cmb_behaviour, 1);
    EXPECT_EQ(monster().CreatureType, 15);
    EXPECT_EQ(monster().AttackType, 4);
    EXPECT_EQ(monster().AttackName, 9);
    EXPECT_EQ(monster().Behaviour, 1);
    // Text that matches no item stores 255, and reloading then shows no selection (-1).
    User::Type(f.cmb_creaturetype, "x");  // no item: 255
    EXPECT_EQ(monster().CreatureType, 255);
    ClickCreature("blank");
    EXPECT_EQ(f.cmb_creaturetype->ItemIndex(), -1);
}

// Move and attack sprites follow the sprite only while they are 0.
TEST_F(Editing, SpriteStepFollowsTheFirstKeystroke)
{
    TFaunwrightForm& f = form();
    // The first keystroke "1" makes Sprite 1, and both follower sprites, still 0, become 1. The
    // "2" then makes Sprite 12, but the followers are no longer 0 and stay at 1.
    User::Backspace(f.e_sprite, 1);
    User::Type(f.e_sprite, "12");
    EXPECT_EQ(monster().Sprite, 12);
    EXPECT_EQ(monster().MoveSprite, 1);
    EXPECT_EQ(monster().AttackSprite, 1);
    EXPECT_EQ(f.e_movesprite->Text(), "1");
    EXPECT_EQ(f.e_attacksprite->Text(), "1");

    // With only the attack sprite reset to 0, pasting 70000 makes it follow. Its edit shows 70000,
    // while the 16-bit fields store 4464, which is 70000 minus 65536.
    User::Paste(f.e_attacksprite, "0");
    User::Paste(f.e_sprite, "70000");
    EXPECT_EQ(monster().Sprite, 70000 - 65536);
    EXPECT_EQ(f.e_movesprite->Text(), "1");
    EXPECT_EQ(f.e_attacksprite->Text(), "70000");
    EXPECT_EQ(monster().AttackSprite, 70000 - 65536);
}

TEST_F(Editing, CopyNameFillsTheDisplayName)
{
    TFaunwrightForm& f = form();
    User::Click(f.btn_copyname);
    EXPECT_EQ(f.e_displayname->Text(), "blank");
    EXPECT_STREQ(monster().DisplayName, "blank");
}

TEST_F(Editing, StatsListAndValue)
{
    TFaunwrightForm& f = form();
    // Clicking a stat line loads its value into e_value, and editing that value rewrites both the
    // stat and its line while keeping the line selected.
    User::ClickLine(f.lb_stats, 2);
    EXPECT_EQ(f.e_value->Text(), Float(monster().Stats[2]));
    User::Paste(f.e_value, "7.5");
    EXPECT_EQ(monster().Stats[2], 7.5f);
    EXPECT_EQ(f.lb_stats->Items()[2], "Minimum Damage: 7.50");
    EXPECT_EQ(f.lb_stats->ItemIndex(), 2);
    User::Type(f.e_value, "x");
    EXPECT_EQ(f.lb_stats->Items()[2], "Minimum Damage: 7.50");
    User::ClickLine(f.lb_stats, 0);
    User::ClickLine(f.lb_stats, 2);
    EXPECT_EQ(f.e_value->Text(), "7.50");
    EXPECT_EQ(monster().Stats[0], CMonsterType().Stats[0]);
}

TEST_F(Editing, ChatListsAddEditAndRemoveLines)
{
    TFaunwrightForm& f = form();
    const struct {
        TButton* add;
        TButton* remove;
        TListBox* list;
        TEdit* edit;
        std::vector<Basic::CCharString> CMonsterType::*field;
    } chats[] = {
        {f.btn_addidlechat, f.btn_removeidlechat, f.lb_idlechat, f.e_idlechat, &CMonsterType::IdleChat},
        {f.btn_addcombatchat, f.btn_removecombatchat, f.lb_combatchat, f.e_combatchat, &CMonsterType::CombatChat},
        {f.btn_adddeathchat, f.btn_removedeathchat, f.lb_deathchat, f.e_deathchat, &CMonsterType::DeathChat},
    };
    Reach(f.lb_idlechat);
    for (const auto& chat : chats) {
        // Add appends an empty line. Selecting the last line shows empty text, and typing fills
        // it, so lines read "N: text".
        for (const char* text : {"one", "two", "three"}) {
            User::Click(chat.add);
            User::ClickLine(chat.list, chat.list->Items().Count() - 1);
            EXPECT_EQ(chat.edit->Text(), "");
            User::Type(chat.edit, text);
        }
        EXPECT_EQ(Lines(chat.list), (Names{"0: one", "1: two", "2: three"}));
        User::ClickLine(chat.list, 1);
        EXPECT_EQ(chat.edit->Text(), "two");
        // Removing the selected line renumbers the rest and clears the selection.
        User::Click(chat.remove);
        EXPECT_EQ(Lines(chat.list), (Names{"0: one", "1: three"}));
        EXPECT_EQ(chat.list->ItemIndex(), -1);
        // With nothing selected, Remove and typing leave both lines as they were.
        User::Click(chat.remove);  // no line selected
        User::Type(chat.edit, "!");
        ASSERT_EQ((monster().*chat.field).size(), 2u);
        EXPECT_STREQ((monster().*chat.field)[1].GetBuffer(), "three");
    }
}

// Space selects the line Tab made current; the edit then shows that line, so
// typing changes it and no other line's text takes its place.
TEST_F(FaunwrightTest, TheChatLineSpaceSelectsIsTheOneTheEditChanges)
{
    TFaunwrightForm& f = form();
    OpenBundle("one.ymb", BundleFile({Monster("goblin")}));
    ClickCreature("goblin");
    Reach(f.lb_idlechat);
    User::Click(f.btn_addidlechat);
    User::ClickLine(f.lb_idlechat, 1);
    User::Click(f.btn_addidlechat);
    User::TabInto(f.lb_idlechat);
    User::PressKey(f.lb_idlechat, "Space");
    EXPECT_EQ(f.e_idlechat->Text(), "Grr.");
    User::Type(f.e_idlechat, "Hi");
    EXPECT_EQ(Lines(f.lb_idlechat), (Names{"0: Grr.Hi", "1: ", "2: "}));
    const auto& chat = f.GetCurrentMonster()->IdleChat;
    ASSERT_EQ(chat.size(), 3u);
    EXPECT_STREQ(chat[0].GetBuffer(), "Grr.Hi");
}

TEST_F(Editing, SpriteColourComesFromTheColourDialog)
{
    TFaunwrightForm& f = form();
    // Confirming the dialog stores the three colour components, paints the swatch, and keeps the
    // colour in the dialog.
    script.ExpectColor(f.cd_color, RGBColor(1, 2, 3));
    User::Click(f.i_spritecolor);
    EXPECT_EQ(monster().SpriteColor[0], 1);
    EXPECT_EQ(monster().SpriteColor[1], 2);
    EXPECT_EQ(monster().SpriteColor[2], 3);
    EXPECT_EQ(f.i_spritecolor->Bitmap().Pixel(0, 0), RGBColor(1, 2, 3));
    EXPECT_EQ(f.cd_color->Color(), RGBColor(1, 2, 3));

    // After Cancel the record and a far corner pixel of the swatch keep the earlier colour.
    script.ExpectColorCancel(f.cd_color);
    User::Click(f.i_spritecolor);
    EXPECT_EQ(monster().SpriteColor[2], 3);
    EXPECT_EQ(f.i_spritecolor->Bitmap().Pixel(63, 15), RGBColor(1, 2, 3));
}

TEST_F(Editing, ClearAllResetsTheRecordAndSaveDoesNothing)
{
    TFaunwrightForm& f = form();
    User::Paste(f.e_level, "33");
    // The save button leaves the record as it is, while clear all resets it to defaults and
    // refreshes the edit.
    f.btn_saveClick(nullptr);
    EXPECT_EQ(monster().Level, 33);
    f.btn_clearallClick(nullptr);
    EXPECT_EQ(monster().Level, 0);
    EXPECT_STREQ(monster().DataName, "");
    EXPECT_EQ(f.e_level->Text(), "0");
}

// With no current monster no control changes a record.
TEST_F(FaunwrightTest, NothingChangesWithoutACurrentMonster)
{
    TFaunwrightForm& f = form();
    const std::string file = BundleFile({Monster("goblin")});
    const std::string path = OpenBundle("one.ymb", file);
    ClickCreature("goblin");
    // A new bundle and then reopening the same file without clicking a creature leaves no current
    // monster, though the lists still show goblin's lines.
    User::Click(f.mi_newbundle);
    OpenBundle("one.ymb", file);  // the lists still show goblin's lines

    for (TEdit* edit : {f.e_displayname, f.e_level, f.e_sprite, f.e_maxhp, f.e_critical, f.e_notes, f.e_script,
                        f.e_attackeffect, f.e_value, f.e_idlechat, static_cast<TEdit*>(f.le_team)}) {
        Reach(edit);
        User::Paste(edit, "99");
    }
    for (TCheckBox* box : {f.cb_flying, f.cb_npc, f.cb_determined}) {
        Reach(box);
        User::Click(box);
    }
    User::Click(f.rb_white);
    User::Pick(f.cmb_creaturetype, 1);
    User::ClickLine(f.lb_stats, 0);
    Reach(f.lb_idlechat);
    User::ClickLine(f.lb_idlechat, 0);
    User::Click(f.btn_addidlechat);
    User::Click(f.btn_removeidlechat);
    User::Click(f.i_spritecolor);
    f.btn_clearallClick(nullptr);
    // The idle list still shows only goblin's one line, so add and remove had no effect without a
    // record.
    EXPECT_EQ(Lines(f.lb_idlechat), Names{"0: Grr."});

    script.ExpectMessage("Bundle saved!", "Message", MB_OK);
    User::Click(f.mi_savebundle);
    // The saved file matches the opened one byte for byte, so none of the input above reached the
    // bundle.
    EXPECT_EQ(TestSupport::ReadAll(path), file);
}

// Clicking every line, stat line and chat line writes nothing.
TEST_F(FaunwrightTest, ClickingEverythingKeepsTheBytes)
{
    TFaunwrightForm& f = form();
    // This monster has no chat lines or spells and a critical of 0.123, which has more decimals
    // than the two the form displays. Writing back any displayed text would therefore change the
    // saved bytes.
    StoredMonster quiet = Monster("quiet", 3, 0);
    quiet.idleChat.clear();
    quiet.spells.clear();
    quiet.critical = 0.123f;
    const std::string file = BundleFile({Monster("Goblin", 12, 4), Monster("imp", 3, 6), quiet, Monster("zed", 44)});
    const std::string path = OpenBundle("rich.ymb", file);
    Reach(f.lb_idlechat);
    // Every creature is clicked, and within each every stat line and every chat line.
    for (int line = 0; line < f.lb_creatures->Items().Count(); ++line) {
        User::ClickLine(f.lb_creatures, line);
        for (int stat = 0; stat < f.lb_stats->Items().Count(); ++stat)
            User::ClickLine(f.lb_stats, stat);
        for (TListBox* chat : {f.lb_idlechat, f.lb_combatchat, f.lb_deathchat})
            for (int i = 0; i < chat->Items().Count(); ++i)
                User::ClickLine(chat, i);
    }
    script.ExpectMessage("Bundle saved!", "Message", MB_OK);
    User::Click(f.mi_savebundle);
    // The file is unchanged after saving, so selecting lines alone writes nothing into any record.
    EXPECT_EQ(TestSupport::ReadAll(path), file);
}

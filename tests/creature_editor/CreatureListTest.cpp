// The creature list (sort and filters) and the display of one record.
#include "FaunwrightFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Windowing;
using namespace FaunwrightTesting;
using MonsterTest::StoredMonster;
using Windowing::Testing::User;
using Names = std::vector<std::string>;

namespace {

// Item indexes of cmb_listtype as User::Pick uses them; AllKinds is the item that lifts the kind
// filter, so its rows list both Human and Animal creatures.
constexpr int Human = 1;
constexpr int Animal = 7;
constexpr int AllKinds = 16;

// Levels at the range boundaries; Rat and bat share a level.
std::string ListFile()
{
    // The levels sit at the range edges: wolf at 20 is inside 0-20 and knight at 21 is not, troll
    // at 211 is just past 190-210, and titan at 251 is left out of every row, even with the range
    // filter at item 0.
    return BundleFile({
        Monster("wolf", 20, Animal),
        Monster("bat", 10, Animal),
        Monster("Rat", 10, Animal),
        Monster("knight", 21, Human),
        Monster("troll", 211, Human),
        Monster("dragon", 250, Animal),
        Monster("titan", 251, Human),
        Monster("ant", 0, Animal),
        Monster("ghoul", 190, Human),
        Monster("lich", 210, Human),
    });
}

}  // namespace

// Each row sets the sort, the range and the kind, then checks the visible lines against the form's
// own list of shown monsters.
TEST_F(FaunwrightTest, CreatureListSortsAndFilters)
{
    TFaunwrightForm& f = form();
    OpenBundle("list.ymb", ListFile());
    struct Row {
        bool byLevel;
        int range;  // item of cmb_levelranges
        int kind;   // item of cmb_listtype
        Names lines;
    };
    // Name sort is by bytes, so "Rat" comes before "ant". Range item n (n >= 1) covers levels
    // 10(n-1) to 10(n-1)+20, both ends included: item 1 is 0-20, item 2 is 10-30 and item 20 is
    // 190-210. At level 10, Rat comes before bat, the same order the name sort gives them.
    const Row rows[] = {
        {false, 0, AllKinds, {"Rat", "ant", "bat", "dragon", "ghoul", "knight", "lich", "troll", "wolf"}},
        {true, 0, AllKinds, {"ant", "Rat", "bat", "wolf", "knight", "ghoul", "lich", "troll", "dragon"}},
        {false, 1, AllKinds, {"Rat", "ant", "bat", "wolf"}},          // 0-20
        {false, 2, AllKinds, {"Rat", "bat", "knight", "wolf"}},       // 10-30
        {false, 3, AllKinds, {"knight", "wolf"}},                     // 20-40
        {false, 20, AllKinds, {"ghoul", "lich"}},                     // 190-210
        {true, 0, Human, {"knight", "ghoul", "lich", "troll"}},
        {false, 1, Animal, {"Rat", "ant", "bat", "wolf"}},
        {false, 1, Human, {}},
    };
    // All three controls are set on every row, so no filter is left over from the row before.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.byLevel) + " " + std::to_string(row.range) + " " + std::to_string(row.kind));
        User::Click(row.byLevel ? f.rb_sortlevel : f.rb_sortname);
        User::Pick(f.cmb_levelranges, row.range);
        User::Pick(f.cmb_listtype, row.kind);
        EXPECT_EQ(Lines(f.lb_creatures), row.lines);
        // A refresh leaves no line selected, even when the list is empty.
        EXPECT_EQ(f.lb_creatures->ItemIndex(), -1);
        // ASSERT stops the row before the loop below could index past the end of a shorter list.
        ASSERT_EQ(f.GetListedMonsters().size(), row.lines.size());
        for (std::size_t i = 0; i < row.lines.size(); ++i)
            EXPECT_EQ(f.GetListedMonsters()[i]->DataName, row.lines[i]);
    }
}

// A typed kind lists nothing; a typed level range lists levels 0 to 250.
TEST_F(FaunwrightTest, TypedFilterTexts)
{
    TFaunwrightForm& f = form();
    OpenBundle("list.ymb", ListFile());
    // Typed text matches no item, so ItemIndex becomes -1 and the kind filter matches no creature.
    User::Type(f.cmb_listtype, "x");
    EXPECT_EQ(f.cmb_listtype->ItemIndex(), -1);
    EXPECT_EQ(Lines(f.lb_creatures), Names{});
    // The kind filter is reset to AllKinds first, so only the typed range affects the count: 9 of
    // the 10 creatures, because titan at 251 is above 250.
    User::Pick(f.cmb_listtype, AllKinds);
    User::Type(f.cmb_levelranges, "x");
    EXPECT_EQ(Lines(f.lb_creatures).size(), 9u);
}

// The refresh sorts the bundle's own list, so a save writes that order.
TEST_F(FaunwrightTest, SaveWritesTheOrderOfTheLastSort)
{
    TFaunwrightForm& f = form();
    OpenBundle("list.ymb", ListFile());
    // Sorting by level right after opening reorders the bundle's own list, not a copy.
    User::Click(f.rb_sortlevel);
    // The message is expected before the click because the script host must answer every message
    // box the save shows.
    script.ExpectMessage("Bundle saved!", "Message", MB_OK);
    User::Click(f.mi_savebundle);
    RpgSystem::CMonsterTypeBundle saved;
    ASSERT_EQ(saved.LoadFile(dir.Path("list.ymb").c_str()), Basic::EFileResult::Done);
    Names order;
    for (const RpgSystem::CMonsterType* type : saved.GetMonsterTypes())
        order.emplace_back(type->DataName);
    // titan is in the saved order even though no filter row ever lists it: the sort covers the
    // whole bundle, and titan's 251 puts it last.
    EXPECT_EQ(order, (Names{"ant", "Rat", "bat", "wolf", "knight", "ghoul", "lich", "troll", "dragon", "titan"}));
}

// Each line keeps its record: case twins show their own values.
TEST_F(FaunwrightTest, EachLineShowsItsOwnRecord)
{
    TFaunwrightForm& f = form();
    OpenBundle("twins.ymb", BundleFile({Monster("Wolf", 20), Monster("wolf", 30)}));
    User::ClickLine(f.lb_creatures, 1);
    EXPECT_EQ(f.e_level->Text(), "30");
    EXPECT_EQ(f.GetCurrentMonster(), f.GetListedMonsters()[1]);
    User::ClickLine(f.lb_creatures, 0);
    EXPECT_EQ(f.e_level->Text(), "20");
    // A click below the last line leaves the fields showing the record clicked before.
    User::ClickEmpty(f.lb_creatures);
    EXPECT_EQ(f.e_level->Text(), "20");
}

namespace {

// Every record control, one line each.
std::string Shown(const TFaunwrightForm& f)
{
    // Joins the captions of all checked buttons, so an empty result means none is checked and two
    // captions side by side would mean two are checked.
    auto radio = [](std::initializer_list<TRadioButton*> radios) {
        std::string checked;
        for (TRadioButton* r : radios)
            if (r->Checked())
                checked += r->Caption();
        return checked;
    };
    auto box = [](TCheckBox* b) { return std::string(b->Checked() ? "x" : "-"); };
    auto join = [](const TListBox* list) {
        std::string all;
        for (const std::string& line : Lines(list))
            all += "[" + line + "]";
        return all;
    };
    // One line per group of controls, so a failed comparison shows which group differs.
    return "names: " + f.e_creaturename->Text() + " / " + f.e_displayname->Text() +
           "\nradios: " + radio({f.rb_white, f.rb_red, f.rb_green, f.rb_blue, f.rb_yellow, f.rb_randomcolor}) + " " +
           radio({f.rb_gifted, f.rb_shining, f.rb_nodeity}) + " " +
           radio({f.rb_male, f.rb_female, f.rb_randomgender, f.rb_nogender}) +
           "\ntype: " + f.cmb_creaturetype->Text() + "\nsprites: " + f.e_sprite->Text() + " " +
           f.e_movesprite->Text() + " " + f.e_attacksprite->Text() + "\nlevel, exp: " + f.e_level->Text() + " " +
           f.e_experience->Text() + "\nvalue: " + f.e_value->Text() + "\nhp, speed, light: " + f.e_maxhp->Text() +
           " " + f.e_movespeed->Text() + " " + f.e_lightradius->Text() + "\nflags: " + box(f.cb_flying) +
           box(f.cb_ethereal) + box(f.cb_usesshield) + box(f.cb_causesdarkness) + box(f.cb_determined) +
           box(f.cb_magicuser) + box(f.cb_social) + box(f.cb_forcesocial) + box(f.cb_slayer) +
           box(f.cb_noidlemove) + box(f.cb_npc) + "\nstats: " + join(f.lb_stats) + "\nattack: " +
           f.cmb_attacktype->Text() + " " + f.cmb_attackname->Text() + " " + f.e_attackspeed->Text() + " " +
           f.e_attackrange->Text() + " " + f.e_attackchance->Text() + " " + f.e_attackeffect->Text() + " " +
           f.e_critical->Text() + " " + f.e_fumble->Text() + " " + f.e_effectchance->Text() + "\ncoins: " +
           f.e_cpchance->Text() + " " + f.e_cpmax->Text() + " " + f.e_spchance->Text() + " " + f.e_spmax->Text() +
           " " + f.e_gpchance->Text() + " " + f.e_gpmax->Text() + "\nitems: " + f.e_itemchance->Text() + " " +
           f.e_itemcount->Text() + " " + join(f.lb_items) + " " + f.e_secondaryitemchance->Text() + " " +
           f.e_secondaryitemcount->Text() + " " + join(f.lb_secondaryitems) + "\nai: " + f.cmb_behaviour->Text() +
           " " + f.e_sight->Text() + " " + f.e_aggro->Text() + "\nspells: " + f.e_magictime->Text() + " " +
           join(f.lb_spells) + "\nteam: " + f.le_team->Text() + "\nscript: " + f.e_script->Text() +
           "\nnotes: " + f.e_notes->Text() + " / " + f.l_notes->Caption() + "\nchat: " + join(f.lb_idlechat) +
           join(f.lb_combatchat) + join(f.lb_deathchat) + "\n";
}

}  // namespace

TEST_F(FaunwrightTest, ShowsEveryValueOfTheClickedRecord)
{
    TFaunwrightForm& f = form();
    // Creature type 4 shows as "Humanoid" in cmb_creaturetype.
    StoredMonster m = Monster("goblin_chief", 10, 4);
    // Shown as an unsigned 32-bit number: -1 becomes 4294967295, and the moveSpeed of -2 below
    // becomes 4294967294.
    m.experience = -1;
    // maxHp is shown as a whole number cut toward zero, so 10.9 becomes "10". critical is shown
    // times 100 with two decimals, so 0.1 becomes "10.00".
    m.maxHp = 10.9f;
    m.critical = 0.1f;
    m.moveSpeed = -2;
    // 0x3F sets six low bits and 0x1F0000 sets five more, which fills all 11 flag boxes with "x".
    m.flags = 0x001F003Fu;
    OpenBundle("one.ymb", BundleFile({m}));
    ClickCreature("goblin_chief");
    EXPECT_EQ(Shown(f),
              "names: goblin_chief / Goblin Chief\n"
              "radios: Blue Gifted Female\n"
              "type: Humanoid\nsprites: 7 8 9\nlevel, exp: 10 4294967295\nvalue: \n"
              "hp, speed, light: 10 4294967294 6\nflags: xxxxxxxxxxx\n"
              "stats: [Attack Rating: 12.50][Cast Rating: 3.30][Minimum Damage: 2.20][Maximum Damage: 4.70]"
              "[Armor Class: 9.10][Resist White: 5.50][Resist Red: 6.50][Resist Green: 7.50][Resist Blue: 8.50]"
              "[Resist Yellow: 9.50][Damage Reduction: 0.60]\n"
              "attack: Double Melee \"claw\" 5000 2 80 poison 10.00 5.00 25\n"
              "coins: 10 1 30 2 20 3\n"
              "items: 60 2 [50% rusty_sword][50% bone] 15 3 [100% gem]\n"
              "ai: Peaceful 12 55\nspells: 4 [33% fireball][33% heal][33% haste]\nteam: 3\n"
              "script: goblin_talk\nnotes: Leads the raids. / Leads the raids.\n"
              "chat: [0: Grr.][0: Die!][1: Charge!][0: Argh...]\n");
    // The colour swatch is checked by sampling a single pixel of its bitmap.
    const auto pixel = f.i_spritecolor->Bitmap().Pixel(63, 15);
    EXPECT_EQ(pixel, RGBColor(10, 20, 30));
}

// Values without an item or radio button: nothing is selected, and the
// radio buttons of the previous record stay checked.
TEST_F(FaunwrightTest, OutOfRangeChoicesSelectNothing)
{
    TFaunwrightForm& f = form();
    // Every value below is past the last item or radio button of its control.
    StoredMonster odd = Monster("odd");
    odd.soulColor = 6;
    odd.deity = 3;
    odd.gender = 4;
    odd.creatureType = 16;
    odd.attackType = 5;
    odd.attackName = 16;
    odd.behaviour = 2;
    OpenBundle("odd.ymb", BundleFile({Monster("first"), odd}));
    // The first record is clicked first, so its Blue, Gifted and Female buttons are checked before
    // odd is shown.
    ClickCreature("first");
    ClickCreature("odd");
    EXPECT_TRUE(f.rb_blue->Checked());
    EXPECT_TRUE(f.rb_gifted->Checked());
    EXPECT_TRUE(f.rb_female->Checked());
    for (TComboBox* combo : {f.cmb_creaturetype, f.cmb_attacktype, f.cmb_attackname, f.cmb_behaviour}) {
        EXPECT_EQ(combo->ItemIndex(), -1);
        EXPECT_EQ(combo->Text(), "");
    }
}

// Whole parts are cut toward zero. -0.5 and -0.0 both give "0", with no minus sign. 16777217 can't
// be held in a float and is read as 16777216. The largest float is printed with all of its digits,
// and inf and nan are written as words.
TEST(FaunwrightDisplay, WholeNumbersOfFloats)
{
    const float infinity = std::numeric_limits<float>::infinity();
    const struct {
        float value;
        const char* text;
    } rows[] = {
        {10.9f, "10"},
        {-0.5f, "0"},
        {-10.9f, "-10"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {16777217.0f, "16777216"},
        {3.4028235e38f, "340282346638528859811704183484516925440"},
        {infinity, "inf"},
        {-infinity, "-inf"},
        {std::nanf(""), "nan"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TFaunwrightForm::FloatToWholeText(row.value), row.text) << row.value;
    // 0.1f times 100 is not exactly 10 in float, but two decimals still give "10.00".
    EXPECT_EQ(TFaunwrightForm::FloatToText(0.1f * 100.0f), "10.00");
}

TEST_F(FaunwrightTest, NewShowsTheDefaultRecordAndKeepsTheOldLists)
{
    TFaunwrightForm& f = form();
    OpenBundle("one.ymb", BundleFile({Monster("goblin")}));
    ClickCreature("goblin");
    const Names stats = Lines(f.lb_stats);
    // A new bundle leaves no current monster selected, so the fields show the default record.
    User::Click(f.mi_newbundle);
    EXPECT_EQ(f.e_creaturename->Text(), "");
    EXPECT_EQ(f.e_movesprite->Text(), "0");
    EXPECT_EQ(f.e_maxhp->Text(), "10");
    EXPECT_EQ(f.e_attackspeed->Text(), "5000");
    // The item list is emptied, while the stats and idle chat lists keep goblin's lines.
    EXPECT_EQ(Lines(f.lb_items), Names{});
    EXPECT_EQ(Lines(f.lb_stats), stats);  // no current monster: the stats stay
    EXPECT_EQ(Lines(f.lb_idlechat), Names{"0: Grr."});
}

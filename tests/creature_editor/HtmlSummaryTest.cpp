/*
 * Unit tests for WriteHtmlSummary, called directly with a path, a list of monster pointers and the
 * column-group choices. The output is compared either as exact text or after being split into body
 * cells. Monsters owns each CMonsterType and keeps the pointer list in the order of Add. BodyCells
 * turns every row after the header into its cell texts. The expected strings fix the number
 * formats, the escaping, the coin and item text, and the column order.
 */
#include "creature_editor/HtmlSummary.h"

#include "rpgsystem/Names.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>

using Faunwright::SHtmlColumnGroups;
using Faunwright::WriteHtmlSummary;
using RpgSystem::CMonsterType;
using TestSupport::ReadAll;
using TestSupport::TempDir;
using Cells = std::vector<std::string>;

namespace {

// The output marks bit 16 as 'F' and bit 17 as 'E' in the movement type cell.
constexpr std::uint32_t Flying = 1u << 16;
constexpr std::uint32_t Ethereal = 1u << 17;

struct Monsters {
    // Each monster is held by unique_ptr, so the pointers in `listed` stay valid while `owned`
    // grows. The returned reference lets a test set fields after naming the monster.
    CMonsterType& Add(const char* name)
    {
        owned.push_back(std::make_unique<CMonsterType>());
        RpgSystem::CopyName(owned.back()->DataName, name);
        listed.push_back(owned.back().get());
        return *owned.back();
    }

    std::vector<std::unique_ptr<CMonsterType>> owned;
    RpgSystem::TDMonsterTypeVec listed;
};

// The cells of every row but the header row.
std::vector<Cells> BodyCells(const std::string& html)
{
    std::vector<Cells> rows;
    std::size_t at = html.find("</tr>");
    while ((at = html.find("<tr>", at)) != std::string::npos) {
        const std::size_t end = html.find("</tr>", at);
        Cells cells;
        for (std::size_t cell = html.find("<td>", at); cell < end; cell = html.find("<td>", cell)) {
            cell += 4;
            cells.push_back(html.substr(cell, html.find("</td>", cell) - cell));
        }
        rows.push_back(cells);
        at = end;
    }
    return rows;
}

class HtmlSummary : public testing::Test {
protected:
    // A value-initialized SHtmlColumnGroups produces every column, as
    // EmptyListGivesTheHeaderRowOnly shows against AllHeaders.
    std::string Write(const SHtmlColumnGroups& groups = {})
    {
        EXPECT_EQ(WriteHtmlSummary(path.c_str(), monsters.listed, groups), Basic::EFileResult::Done);
        return ReadAll(path);
    }

    TempDir dir;
    std::string path = dir.Path("output.html");
    Monsters monsters;
};

// This is the header row with every group included, in the order the groups are written.
const char* const AllHeaders = "<html>\n<body>\n\n<table border=\"1\">\n    <tr>\n"
                               "        <td><b>Monster Name</b></td>\n"
                               "        <td><b>Level</b></td>\n"
                               "        <td><b>Exp Value</b></td>\n"
                               "        <td><b>AR</b></td>\n"
                               "        <td><b>CR</b></td>\n"
                               "        <td><b>Min Dmg</b></td>\n"
                               "        <td><b>Max Dmg</b></td>\n"
                               "        <td><b>AC</b></td>\n"
                               "        <td><b>R(W)</b></td>\n"
                               "        <td><b>R(R)</b></td>\n"
                               "        <td><b>R(G)</b></td>\n"
                               "        <td><b>R(B)</b></td>\n"
                               "        <td><b>R(Y)</b></td>\n"
                               "        <td><b>Dmg R</b></td>\n"
                               "        <td><b>HP</b></td>\n"
                               "        <td><b>Att Sp</b></td>\n"
                               "        <td><b>Att Rng</b></td>\n"
                               "        <td><b>Crit</b></td>\n"
                               "        <td><b>Fmbl</b></td>\n"
                               "        <td><b>Mv Sp</b></td>\n"
                               "        <td><b>Mv Tp</b></td>\n"
                               "        <td><b>Coin Loot</b></td>\n"
                               "        <td><b>Item Loot</b></td>\n"
                               "    </tr>\n";
const char* const Footer = "</table>\n\n</body>\n</html>\n\n";

}  // namespace

TEST_F(HtmlSummary, ThreeMonstersWithEveryGroup)
{
    CMonsterType& rat = monsters.Add("Rat");
    rat.Level = 3;
    rat.Experience = 60;
    // Rat's stats are i + 0.25, printed with two decimals: stat 0 gives "0.25" and stat 10 gives
    // "10.25".
    for (int i = 0; i < CMonsterType::StatCount; ++i)
        rat.Stats[i] = static_cast<float>(i) + 0.25f;
    rat.MaxHP = 12.5f;
    rat.Flags = 0;
    // Coin entries are written from index 2 down to index 0, and a zero chance is skipped. The
    // minimum is the maximum divided by 5, cut toward zero: 500 / 5 = 100 gives "100-500qc", and
    // 12 / 5 = 2 gives "2-12dc". Entries for indexes 2 and 1 end with ", ", and the index 0 entry
    // does not.
    rat.CoinChance[0] = 0;
    rat.CoinChance[1] = 50;
    rat.CoinMax[1] = 12;
    rat.CoinChance[2] = 100;
    rat.CoinMax[2] = 500;
    // Items exist but the chance is left at 0, so the cell shows "-".
    rat.PrimaryItems = {"Tail"};

    // The name and item names are HTML-escaped in their cells.
    CMonsterType& goblin = monsters.Add("Gob<l>&\"in\"");
    goblin.Level = 255;
    goblin.Experience = -1;
    // -0.004 prints as "-0.00", and the sign is kept.
    goblin.MaxHP = -0.004f;
    goblin.AttackSpeed = -3;
    goblin.AttackRange = 200;
    // -0.1 gives -10 + 0.5 = -9.5, cut toward zero to -9. The same holds for Fumble -0.01: -1 +
    // 0.5 gives 0.
    goblin.Critical = -0.1f;
    goblin.Fumble = -0.01f;
    goblin.MoveSpeed = 700;
    goblin.Flags = Flying | Ethereal;
    goblin.CoinChance[0] = 10;
    goblin.CoinMax[0] = 7;
    goblin.PrimaryItemChance = 25;
    goblin.PrimaryItems = {"Bone & Skull", "<Gem>"};

    // The same name in other letter case is a row of its own.
    CMonsterType& smallRat = monsters.Add("rat");
    smallRat.Flags = Ethereal;
    smallRat.Critical = std::numeric_limits<float>::quiet_NaN();
    smallRat.PrimaryItemChance = 1;

    const std::string expected =
        std::string(AllHeaders) +
        "    <tr>\n        <td>Rat</td>\n        <td>3</td>\n        <td>60</td>\n"
        "        <td>0.25</td>\n        <td>1.25</td>\n        <td>2.25</td>\n        <td>3.25</td>\n"
        "        <td>4.25</td>\n        <td>5.25</td>\n        <td>6.25</td>\n        <td>7.25</td>\n"
        "        <td>8.25</td>\n        <td>9.25</td>\n        <td>10.25</td>\n        <td>12.50</td>\n"
        "        <td>5000</td>\n        <td>1</td>\n        <td>10%</td>\n        <td>10%</td>\n"
        "        <td>1000</td>\n        <td>N</td>\n"
        "        <td>100% 100-500qc, 50% 2-12dc, </td>\n        <td>-</td>\n    </tr>\n"
        "    <tr>\n        <td>Gob&lt;l&gt;&amp;&quot;in&quot;</td>\n        <td>255</td>\n        <td>-1</td>\n"
        "        <td>0.00</td>\n        <td>0.00</td>\n        <td>0.00</td>\n        <td>0.00</td>\n"
        "        <td>0.00</td>\n        <td>0.00</td>\n        <td>0.00</td>\n        <td>0.00</td>\n"
        "        <td>0.00</td>\n        <td>0.00</td>\n        <td>0.00</td>\n        <td>-0.00</td>\n"
        "        <td>-3</td>\n        <td>200</td>\n        <td>-9%</td>\n        <td>0%</td>\n"
        "        <td>700</td>\n        <td>FE</td>\n"
        "        <td>10% 1-7cc</td>\n        <td>25% Bone &amp; Skull, &lt;Gem&gt;, </td>\n    </tr>\n"
        "    <tr>\n        <td>rat</td>\n        <td>0</td>\n        <td>1</td>\n"
        "        <td>0.00</td>\n        <td>0.00</td>\n        <td>0.00</td>\n        <td>0.00</td>\n"
        "        <td>0.00</td>\n        <td>0.00</td>\n        <td>0.00</td>\n        <td>0.00</td>\n"
        "        <td>0.00</td>\n        <td>0.00</td>\n        <td>0.00</td>\n        <td>10.00</td>\n"
        "        <td>5000</td>\n        <td>1</td>\n        <td>nan%</td>\n        <td>10%</td>\n"
        "        <td>1000</td>\n        <td>E</td>\n"
        "        <td></td>\n        <td>1% </td>\n    </tr>\n" +
        Footer;
    // Stats other than rat's are zeroed here, so the expected "0.00" cells hold whatever
    // CMonsterType starts them at.
    for (CMonsterType* monster : monsters.listed) {
        for (float& stat : monster->Stats) {
            if (monster != &rat)
                stat = 0.0f;
        }
    }
    EXPECT_EQ(Write(), expected);
}

TEST_F(HtmlSummary, GroupsComeInTheirOwnOrderWhateverIsChecked)
{
    // The cases show that checked groups always follow name, level and experience in the order
    // attack, movement, loot. The first flag turns the stats columns on or off.
    monsters.Add("Bat").Flags = Flying;
    const struct {
        SHtmlColumnGroups groups;
        Cells cells;
    } cases[] = {
        {{false, false, false, false}, {"Bat", "0", "1"}},
        {{false, true, false, false}, {"Bat", "0", "1", "5000", "1", "10%", "10%"}},
        {{false, false, true, false}, {"Bat", "0", "1", "1000", "F"}},
        {{false, true, true, true}, {"Bat", "0", "1", "5000", "1", "10%", "10%", "1000", "F", "", "-"}},
    };
    for (const auto& c : cases) {
        const std::vector<Cells> rows = BodyCells(Write(c.groups));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], c.cells);
    }
    // With every group off, the header stops after the three base columns.
    const std::string header = Write({false, false, false, false});
    EXPECT_EQ(header.substr(0, header.find("    </tr>")),
              "<html>\n<body>\n\n<table border=\"1\">\n    <tr>\n        <td><b>Monster Name</b></td>\n"
              "        <td><b>Level</b></td>\n        <td><b>Exp Value</b></td>\n");
}

TEST_F(HtmlSummary, CellTexts)
{
    // These are cell indexes when the stats group is off: 0-2 hold name, level and experience, 3-6
    // the attack cells, 7-8 movement, 9 coins and 10 items.
    constexpr int Crit = 5, Fumble = 6, MoveType = 8, Coins = 9, Items = 10;
    const SHtmlColumnGroups noStats{false, true, true, true};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        std::function<void(CMonsterType&)> set;
        int cell;
        const char* text;
    } cases[] = {
        {"critical 0.125", [](CMonsterType& m) { m.Critical = 0.125f; }, Crit, "13%"},
        {"critical 0.005", [](CMonsterType& m) { m.Critical = 0.005f; }, Crit, "0%"},
        {"critical 2.5", [](CMonsterType& m) { m.Critical = 2.5f; }, Crit, "250%"},
        {"fumble -0.1", [](CMonsterType& m) { m.Fumble = -0.1f; }, Fumble, "-9%"},
        {"fumble infinite", [=](CMonsterType& m) { m.Fumble = -infinity; }, Fumble, "-inf%"},
        {"fumble 3e38", [](CMonsterType& m) { m.Fumble = 3e38f; }, Fumble, "30000000054977557577780399428114527027200%"},
        {"fumble nan", [=](CMonsterType& m) { m.Fumble = nan; }, Fumble, "nan%"},
        {"flying", [](CMonsterType& m) { m.Flags = Flying | 1; }, MoveType, "F"},
        {"no coins", [](CMonsterType& m) { m.CoinChance[0] = -5; }, Coins, ""},
        {"gold only", [](CMonsterType& m) { m.CoinChance[2] = 1, m.CoinMax[2] = 4; }, Coins, "1% 0-4qc, "},
        {"negative maximum", [](CMonsterType& m) { m.CoinChance[1] = 5, m.CoinMax[1] = -11; }, Coins, "5% -2--11dc, "},
        {"items without chance", [](CMonsterType& m) { m.PrimaryItems = {"Axe"}; }, Items, "-"},
        {"chance without items", [](CMonsterType& m) { m.PrimaryItemChance = 100; }, Items, "100% "},
        {"items", [](CMonsterType& m) { m.PrimaryItemChance = 30, m.PrimaryItems = {"Axe", "Axe"}; }, Items,
         "30% Axe, Axe, "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Resets the list so each case writes exactly one monster, named "M", into the same output
        // path.
        monsters = {};
        c.set(monsters.Add("M"));
        const std::vector<Cells> rows = BodyCells(Write(noStats));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][c.cell], c.text);
    }
}

TEST_F(HtmlSummary, EmptyListGivesTheHeaderRowOnly)
{
    EXPECT_EQ(Write(), std::string(AllHeaders) + Footer);
}

TEST_F(HtmlSummary, UnwritableTargetsFail)
{
    monsters.Add("Rat");
    std::filesystem::create_directory(path);
    // A directory at the path fails on opening and gives CannotOpen.
    EXPECT_EQ(WriteHtmlSummary(path.c_str(), monsters.listed, {}), Basic::EFileResult::CannotOpen);

    const std::string full = dir.Path("full.html");
    // /dev/full opens but rejects writes, which gives Failed instead of CannotOpen.
    std::filesystem::create_symlink("/dev/full", full);
    EXPECT_EQ(WriteHtmlSummary(full.c_str(), monsters.listed, {}), Basic::EFileResult::Failed);
}

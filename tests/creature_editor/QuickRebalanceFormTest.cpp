/*
 * Exercises the main form's Quick Rebalance button on a bundle whose only monster, "Rat", is
 * selected. The button takes the level from the level edit, shows the family dialog, and after OK
 * with a chosen family rewrites the shown stats, max HP and experience. The tests check the
 * displayed texts, truncation of experience, and that a bad level, Cancel, closing the box or
 * having no family leave the record unchanged. The dialog keeps its CurrentFamily between presses,
 * so later presses and later tests can rely on a family chosen earlier, and replacing the bundle
 * must clear it.
 */
#include "FaunwrightFixture.h"

#include <gtest/gtest.h>

#include <array>

using namespace Windowing;
using Windowing::Testing::User;
using FaunwrightTesting::BundleFile;
using FaunwrightTesting::Monster;
using RpgSystem::CMonsterType;

namespace {

// The four texts that a rebalance changes on the form, compared as one value so a mismatch reports
// all four at once.
struct Values {
    std::string attackRating;
    std::string maxDamage;
    std::string maxHP;
    std::string experience;
    bool operator==(const Values&) const = default;
};

// gtest prints Values through this operator when EXPECT_EQ fails.
std::ostream& operator<<(std::ostream& out, const Values& v)
{
    return out << v.attackRating << ", " << v.maxDamage << ", " << v.maxHP << ", " << v.experience;
}

class QuickRebalanceForm : public FaunwrightTest {
protected:
    void SetUp() override
    {
        FaunwrightTest::SetUp();
        // Opening the bundle and clicking the creature gives the form a current monster, which the
        // button needs before it shows the dialog.
        OpenBundle("rat.ymb", BundleFile({Monster("Rat", 10)}));
        ClickCreature("Rat");
    }

    // Presses Quick Rebalance; `actions` run in the family dialog.
    void Rebalance(std::function<void()> actions)
    {
        // Registered before the click, because the click opens the dialog modally and the script
        // has to answer it then.
        script.ExpectModal(MonsterBalanceForm, std::move(actions));
        User::Click(form().btn_quickrebalance);
    }

    // In the dialog: adds a family with the defaults (its empty name sorts
    // first), chooses it and closes with OK.
    static void ChooseNewDefaultFamily()
    {
        User::Click(MonsterBalanceForm->btn_addnew);
        User::ClickLine(MonsterBalanceForm->lb_families, 0);
        User::Click(MonsterBalanceForm->btn_ok);
    }

    Values Shown()
    {
        return {form().lb_stats->Items()[0], form().lb_stats->Items()[3], form().e_maxhp->Text(),
                form().e_experience->Text()};
    }

    std::array<float, 11> Stats() const
    {
        // The 11 stats are copied into a std::array so before and after snapshots can be compared
        // with ==.
        std::array<float, 11> stats;
        std::copy(std::begin(FaunwrightForm->GetCurrentMonster()->Stats),
                  std::end(FaunwrightForm->GetCurrentMonster()->Stats), stats.begin());
        return stats;
    }
};

}  // namespace

TEST_F(QuickRebalanceForm, DefaultFamilyAtTheTypedLevel)
{
    const struct {
        const char* level;
        Values shown;
    } cases[] = {
        {"0", {"Attack Rating: 10.00", "Maximum Damage: 2.50", "10", "50"}},
        {"1", {"Attack Rating: 12.12", "Maximum Damage: 3.22", "10", "53"}},
        {"10", {"Attack Rating: 33.00", "Maximum Damage: 10.31", "77", "230"}},
        {"50", {"Attack Rating: 165.00", "Maximum Damage: 55.31", "585", "2560"}},
        {" +300", {"Attack Rating: 2440.00", "Maximum Damage: 835.00", "9560", "14350"}},
        {"-1", {"Attack Rating: 7.92", "Maximum Damage: 1.79", "10", "50"}},
    };
    // Only the first pass creates and chooses a family; later passes press OK and reuse the
    // CurrentFamily the dialog kept.
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        User::Paste(form().e_level, c.level);
        // " +300" shows that leading blanks and a sign are accepted. "-1" gives lower stats than
        // level 0, but its max HP (10) and experience (50) equal the level-0 values.
        if (first)
            Rebalance(ChooseNewDefaultFamily);
        else
            Rebalance([] { User::Click(MonsterBalanceForm->btn_ok); });  // the family chosen before
        first = false;
        EXPECT_EQ(Shown(), c.shown);
    }
    // The level edit, not the stored level, was used.
    EXPECT_EQ(form().GetCurrentMonster()->Level, static_cast<std::uint8_t>(-1));
}

// 2560 times an ExpFactor of 0.9 (stored as 0.89999998) is just under 2304, and both the edit and
// the record show it truncated to 2303.
TEST_F(QuickRebalanceForm, ExperienceFactorTruncates)
{
    User::Paste(form().e_level, "50");
    Rebalance([] {
        User::Click(MonsterBalanceForm->btn_addnew);
        User::ClickLine(MonsterBalanceForm->lb_families, 0);
        User::Paste(MonsterBalanceForm->le_exp, "0.9");
        User::Click(MonsterBalanceForm->btn_ok);
    });
    EXPECT_EQ(form().e_experience->Text(), "2303");
    EXPECT_EQ(form().GetCurrentMonster()->Experience, 2303);
}

TEST_F(QuickRebalanceForm, NotAnIntegerRaisesTheConversionErrorAndChangesNothing)
{
    const auto before = Stats();
    const std::int32_t experience = form().GetCurrentMonster()->Experience;
    User::Paste(form().e_level, "abc");
    // The dialog is still expected, so "abc" is converted only after a family is chosen; the error
    // is thrown before any stat or experience value is written.
    script.ExpectModal(MonsterBalanceForm, ChooseNewDefaultFamily).ExpectException("'abc' is not a valid integer value");
    User::Click(form().btn_quickrebalance);
    EXPECT_EQ(Stats(), before);
    EXPECT_EQ(form().GetCurrentMonster()->Experience, experience);
}

TEST_F(QuickRebalanceForm, CancelOrNoFamilyLeaveTheMonster)
{
    const auto before = Stats();
    // OK with no family chosen changes nothing.
    Rebalance([] { User::Click(MonsterBalanceForm->btn_ok); });  // no family chosen yet
    EXPECT_EQ(Stats(), before);
    Rebalance([] {
        User::Click(MonsterBalanceForm->btn_addnew);
        User::ClickLine(MonsterBalanceForm->lb_families, 0);
        User::Paste(MonsterBalanceForm->le_ar, "77");  // family edits stay on Cancel
        User::Click(MonsterBalanceForm->btn_cancel);
    });
    EXPECT_EQ(Stats(), before);
    // Cancel kept the new family as CurrentFamily and kept its edited first base value of 77, even
    // though the monster was not rebalanced.
    ASSERT_NE(MonsterBalanceForm->CurrentFamily, nullptr);
    EXPECT_EQ(MonsterBalanceForm->CurrentFamily->BaseValues[0], 77.0f);
    // Closing the box with its close button also counts as not confirming.
    Rebalance([] { User::CloseBox(MonsterBalanceForm); });
    EXPECT_EQ(Stats(), before);
}

TEST_F(QuickRebalanceForm, NothingWithoutACurrentMonster)
{
    User::Click(form().mi_newbundle);
    // No ExpectModal is registered, so this relies on the button opening no dialog when there is
    // no current monster.
    User::Click(form().btn_quickrebalance);  // no dialog expected
}

// The family chosen in a bundle that New or Open replaced is forgotten.
TEST_F(QuickRebalanceForm, ReplacedBundleTakesTheChosenFamilyAlong)
{
    Rebalance(ChooseNewDefaultFamily);
    ASSERT_NE(MonsterBalanceForm->CurrentFamily, nullptr);
    // A new bundle clears both the chosen family and the dialog's bundle pointer.
    User::Click(form().mi_newbundle);
    EXPECT_EQ(MonsterBalanceForm->CurrentFamily, nullptr);
    EXPECT_EQ(MonsterBalanceForm->MonsterBundle, nullptr);

    OpenBundle("bat.ymb", BundleFile({Monster("Bat", 20)}));
    ClickCreature("Bat");
    const auto before = Stats();
    // With no family chosen, renaming and editing through Button1 and then pressing OK leaves the
    // bundle's one family named "wolves" and the stats unchanged.
    Rebalance([] {
        User::Paste(MonsterBalanceForm->e_familyname, "renamed");
        User::Paste(MonsterBalanceForm->le_ar, "5");
        User::Click(MonsterBalanceForm->Button1);
        EXPECT_EQ(MonsterBalanceForm->lb_families->Items().Count(), 1);
        User::Click(MonsterBalanceForm->btn_ok);
    });
    EXPECT_EQ(Stats(), before);
    EXPECT_STREQ(form().GetMonsterBundle()->GetFamily(0)->Name, "wolves");
}

/*
 * Tests the rebalance arithmetic directly, with no window. LevelExperience maps any int level to a
 * base experience from a piecewise table. QuickRebalance writes a family's curve, evaluated at a
 * level, into a CMonsterType's stats, MaxHP and Experience. The cases pin segment edges, the floor
 * on hit points, truncation of experience and defined results on overflow, NaN and infinity.
 */
#include "creature_editor/QuickRebalance.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using Faunwright::LevelExperience;
using Faunwright::QuickRebalance;
using RpgSystem::CMonsterFamily;
using RpgSystem::CMonsterType;

// Each pair gives the first and last level of a segment. Jumps such as 49 to 1646 and then 50 to
// 2560 show that segments need not meet.
TEST(LevelExperience, EverySegmentFromItsFirstToItsLastLevel)
{
    const struct {
        std::int32_t level;
        std::uint32_t experience;
    } cases[] = {
        {0, 50},        {1, 53},        {9, 157},       {10, 230},      {19, 356},      {20, 390},
        {29, 687},      {30, 1100},     {42, 1268},     {43, 1322},     {49, 1646},     {50, 2560},
        {70, 3060},     {71, 3086},     {80, 3320},     {81, 3347},     {90, 3590},     {91, 3618},
        {100, 3870},    {101, 3899},    {110, 4160},    {111, 4190},    {120, 4460},    {121, 4493},
        {124, 4592},    {125, 5600},    {126, 5650},    {130, 5850},    {255, 12100},
        // Below the table: the level-0 value.
        {-1, 50},       {INT_MIN, 50},
        // Far above it: modulo 2^32.
        {INT_MAX, 4294966596u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelExperience(c.level), c.experience) << "level " << c.level;
}

namespace {

// The five outputs that are checked: Stats entries 0, 3 and 10, MaxHP and Experience.
struct Rebalanced {
    float attackRating;
    float maxDamage;
    float damageReduction;
    float maxHP;
    std::int32_t experience;
};

Rebalanced Rebalance(const CMonsterFamily& family, std::int32_t level)
{
    // A fresh default monster on each call, so values from an earlier case cannot leak into the
    // next.
    CMonsterType monster;
    QuickRebalance(monster, family, level);
    return {monster.Stats[0], monster.Stats[3], monster.Stats[10], monster.MaxHP, monster.Experience};
}

}  // namespace

TEST(QuickRebalance, DefaultFamilyFollowsItsCurve)
{
    const CMonsterFamily family;
    const struct {
        std::int32_t level;
        Rebalanced expected;
    } cases[] = {
        // The base values; hit points -10 rise to the minimum.
        {0, {10.0f, family.BaseValues[3], family.BaseValues[10], 10.0f, 50}},
        {1, {12.12f, 0, 0, 10.0f, 53}},
        {10, {33.0f, 0, 0, 77.0f, 230}},
        {50, {165.0f, 0, 0, 585.0f, 2560}},
        {300, {2440.0f, 0, 0, 9560.0f, 14350}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const Rebalanced got = Rebalance(family, c.level);
        EXPECT_FLOAT_EQ(got.attackRating, c.expected.attackRating);
        EXPECT_FLOAT_EQ(got.maxHP, c.expected.maxHP);
        EXPECT_EQ(got.experience, c.expected.experience);
    }
    EXPECT_EQ(Rebalance(family, 0).maxDamage, family.BaseValues[3]);
    EXPECT_EQ(Rebalance(family, 0).damageReduction, family.BaseValues[10]);
}

TEST(QuickRebalance, ExperienceIsTruncatedAndKeepsItsLow32Bits)
{
    CMonsterFamily family;
    family.ExpFactor = 0.9f;  // stored as 0.89999998
    // 2560 times 0.89999998 is just under 2304, which truncates to 2303.
    EXPECT_EQ(Rebalance(family, 50).experience, 2303);
    family.ExpFactor = -1.0f;
    // A negative factor gives a negative experience.
    EXPECT_EQ(Rebalance(family, 50).experience, -2560);
    family.ExpFactor = 4.0f;
    // The experience is computed in 32 unsigned bits and then read as signed.
    EXPECT_EQ(Rebalance(family, INT_MAX).experience, static_cast<std::int32_t>(4294966596u * 4u));
    family.ExpFactor = 3e38f;
    EXPECT_EQ(Rebalance(family, 50).experience, 0);  // 2560 x 3e38 is a multiple of 2^32
    // NaN and infinity both end as 0, not as an undefined conversion.
    family.ExpFactor = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Rebalance(family, 50).experience, 0);
    family.ExpFactor = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Rebalance(family, 50).experience, 0);
}

TEST(QuickRebalance, HitPointsAreAtLeastTenAndOverflowIsDefined)
{
    CMonsterFamily family;
    family.HpBase = std::numeric_limits<float>::quiet_NaN();
    // Even a NaN base is raised to the 10 hit point floor.
    EXPECT_EQ(Rebalance(family, 10).maxHP, 10.0f);
    family.HpBase = 3e38f;
    family.HpPerLevel = 3e38f;
    family.BaseValues[0] = -3e38f;
    family.PerLevelValues[0] = -3e38f;
    // At level 1000 these values overflow float and become infinities of the matching sign.
    const Rebalanced huge = Rebalance(family, 1000);
    EXPECT_EQ(huge.maxHP, std::numeric_limits<float>::infinity());
    EXPECT_EQ(huge.attackRating, -std::numeric_limits<float>::infinity());
}

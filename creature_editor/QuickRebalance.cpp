/*
 * Derives a monster's stats, maximum hit points and experience from its family's per-level curves.
 * A compile-time table built from linear segments gives experience for levels 0 to 125, and
 * LevelExperience continues it linearly above that. QuickRebalance scales every curve by a level
 * factor and overwrites the monster's fields in place.
 */
#include "creature_editor/QuickRebalance.h"

#include "basic/FloatConversion.h"

#include <array>

namespace Faunwright {

namespace {

constexpr int TableLevels = 126;
constexpr std::uint32_t ValueAt125 = 5600;
constexpr std::uint32_t StepAbove125 = 50;
constexpr float MinimumHitPoints = 10.0f;

// Each segment runs from its first level to the next segment's first level.
struct SExperienceSegment {
    // Later segments overwrite earlier ones from their first level onward, so firstLevel must
    // ascend for each level to keep its own segment.
    int firstLevel;
    std::int32_t firstValue;
    std::int32_t step;
};

constexpr SExperienceSegment ExperienceSegments[] = {
    {0, 50, 0},      {1, 53, 13},     {10, 230, 14},   {20, 390, 33},   {30, 1100, 14},
    {43, 1322, 54},  {50, 2560, 25},  {71, 3086, 26},  {81, 3347, 27},  {91, 3618, 28},
    {101, 3899, 29}, {111, 4190, 30}, {121, 4493, 33}, {125, 5600, 0},
};

constexpr std::array<std::int32_t, TableLevels> MakeExperienceTable()
{
    std::array<std::int32_t, TableLevels> table{};
    // Level 9 keeps segment {1,53,13}: 53 + 13*8 = 157, because {10,230,14} overwrites only from
    // level 10 up.
    for (const SExperienceSegment& segment : ExperienceSegments) {
        for (int level = segment.firstLevel; level < TableLevels; ++level)
            table[level] = segment.firstValue + segment.step * (level - segment.firstLevel);
    }
    return table;
}

constexpr std::array<std::int32_t, TableLevels> ExperienceTable = MakeExperienceTable();

// These pin segment ends at compile time, so an edited segment that breaks the joins fails to
// build.
static_assert(ExperienceTable[9] == 157 && ExperienceTable[42] == 1268 && ExperienceTable[124] == 4592);
static_assert(ExperienceTable[125] == ValueAt125);

// (perLevel * level + base) * factor in double precision, rounded once.
float Curve(float base, float perLevel, float level, float factor)
{
    // Example: base 5, perLevel 2, level 20, factor 1.2 gives (40 + 5) * 1.2 = 54.
    const double value = (static_cast<double>(perLevel) * level + base) * static_cast<double>(factor);
    return Basic::NarrowToFloat(value);
}

}  // namespace

std::uint32_t LevelExperience(std::int32_t level)
{
    if (level < 0)
        return static_cast<std::uint32_t>(ExperienceTable[0]);
    if (level < TableLevels)
        return static_cast<std::uint32_t>(ExperienceTable[level]);
    // Level 130 gives 5600 + 50 * 5 = 5850.
    return ValueAt125 + StepAbove125 * (static_cast<std::uint32_t>(level) - 125u);
}

void QuickRebalance(RpgSystem::CMonsterType& monster, const RpgSystem::CMonsterFamily& family, std::int32_t level)
{
    const float lf = static_cast<float>(level);
    // Level 20 gives a factor of about 1.2; level 0 gives about 1.
    const float factor = Basic::NarrowToFloat((100.0 + lf) * static_cast<double>(0.01f));
    for (int i = 0; i < RpgSystem::CMonsterType::StatCount; ++i)
        monster.Stats[i] = Curve(family.BaseValues[i], family.PerLevelValues[i], lf, factor);
    const float hitPoints = Curve(family.HpBase, family.HpPerLevel, lf, factor);
    // Also catches a result that is not a number.
    monster.MaxHP = hitPoints >= MinimumHitPoints ? hitPoints : MinimumHitPoints;
    // Level 10 with ExpFactor 1.5 gives 230 * 1.5 = 345 before the conversion.
    const double experience = static_cast<double>(LevelExperience(level)) * family.ExpFactor;
    monster.Experience = static_cast<std::int32_t>(Basic::TruncatedLow32Bits(experience));
}

}  // namespace Faunwright

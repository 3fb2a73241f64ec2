#pragma once

#include "rpgsystem/MonsterFamily.h"
#include "rpgsystem/MonsterType.h"

#include <cstdint>

namespace Faunwright {

// The experience a monster of `level` is worth before its family's factor:
// the table's value for levels 0 to 125, the level-0 value below 0, and
// 5600 + 50 per level above 125 (modulo 2^32).
std::uint32_t LevelExperience(std::int32_t level);

// Recomputes the monster's eleven stats, its maximum hit points (at least
// 10) and its experience from the family's curve at `level`.
void QuickRebalance(RpgSystem::CMonsterType& monster, const RpgSystem::CMonsterFamily& family, std::int32_t level);

}  // namespace Faunwright

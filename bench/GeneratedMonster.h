/*
 * Builds one monster type whose data name comes from its index and whose other fields come from
 * the shared Generator. AddNames and AddLines append between zero and `most` entries, so list
 * lengths vary from record to record. The caller owns the returned record.
 */
#pragma once

// A generated monster type with names, values, loot, spells, chat lines and
// notes of varied lengths.

#include "Generator.h"

#include "rpgsystem/MonsterType.h"

#include <cstdio>
#include <vector>

namespace Bench {

// Between is inclusive, so most = 3 gives 0 to 3 names; a zero draw appends none.
inline void AddNames(Generator& g, std::vector<Basic::CCharString>& list, const char* kind, int most)
{
    for (int i = g.Between(0, most); i > 0; --i)
        list.emplace_back(g.Name(kind).c_str());
}

inline void AddLines(Generator& g, std::vector<Basic::CCharString>& list, int most)
{
    for (int i = g.Between(0, most); i > 0; --i)
        list.emplace_back(g.Sentence(g.Between(3, 10)).c_str());
}

inline RpgSystem::CMonsterType* MakeMonster(Generator& g, int index)
{
    auto* m = new RpgSystem::CMonsterType;
    // Zero-padded, so index 42 gives "monster_000042"; distinct indices give distinct names.
    std::snprintf(m->DataName, sizeof m->DataName, "monster_%06d", index);
    std::snprintf(m->DisplayName, sizeof m->DisplayName, "Cave Goblin %d", index);
    m->Sprite = static_cast<std::uint16_t>(g.Between(0, 2000));
    m->Level = static_cast<std::uint8_t>(g.Between(1, 100));
    m->CreatureType = static_cast<std::uint8_t>(g.Between(0, 15));
    for (float& stat : m->Stats)
        stat = static_cast<float>(g.Between(1, 5000)) * 0.25f;
    m->MaxHP = static_cast<float>(g.Between(10, 20000));
    std::snprintf(m->ChatManuscript, sizeof m->ChatManuscript, "npc_%d", index);
    m->AttackEffect = g.Name("effect").c_str();
    AddNames(g, m->Spells, "spell", 3);
    AddNames(g, m->PrimaryItems, "item", 4);
    AddNames(g, m->SecondaryItems, "gem", 3);
    AddLines(g, m->IdleChat, 3);
    AddLines(g, m->CombatChat, 2);
    AddLines(g, m->DeathChat, 2);
    m->Notes = g.Sentence(g.Between(0, 30)).c_str();
    return m;
}

}  // namespace Bench

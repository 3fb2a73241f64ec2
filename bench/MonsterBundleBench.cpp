// Load and save of a monster bundle of 100,000 monster types, each measured
// beside the raw read or raw write of the same bytes in the same iteration.
// Counters: raw_MB/s is the raw I/O; x_raw is the bundle's time over it.

#include "Generator.h"
#include "RawIo.h"

#include "rpgsystem/MonsterTypeBundle.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using RpgSystem::CMonsterType;
using RpgSystem::CMonsterTypeBundle;

constexpr int MonsterCount = 100000;

void AddNames(Bench::Generator& g, std::vector<Basic::CCharString>& list, const char* kind, int most)
{
    for (int i = g.Between(0, most); i > 0; --i)
        list.emplace_back(g.Name(kind).c_str());
}

void AddLines(Bench::Generator& g, std::vector<Basic::CCharString>& list, int most)
{
    for (int i = g.Between(0, most); i > 0; --i)
        list.emplace_back(g.Sentence(g.Between(3, 10)).c_str());
}

CMonsterType* MakeMonster(Bench::Generator& g, int index)
{
    auto* m = new CMonsterType;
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

// The generated bundle, saved once to a temporary file.
struct SavedBundle {
    SavedBundle()
    {
        Bench::Generator g;
        // The names are unique by construction; adding through
        // AddMonsterType would search the whole list for every record.
        for (int i = 0; i < MonsterCount; ++i)
            bundle.GetMonsterTypes().push_back(MakeMonster(g, i));
        for (int i = 0; i < 40; ++i) {
            auto* family = new RpgSystem::CMonsterFamily;
            std::snprintf(family->Name, sizeof family->Name, "family_%d", i);
            family->Notes = g.Sentence(12).c_str();
            bundle.AddFamily(family);
        }
        file.Save(bundle);
    }

    CMonsterTypeBundle bundle;
    Bench::SavedFile file{"monster_bundle_bench.ymb"};
};

SavedBundle& Saved()
{
    static SavedBundle saved;
    return saved;
}

void BM_LoadBundle(benchmark::State& state)
{
    Bench::CompareLoad<CMonsterTypeBundle>(state, Saved().file.path, Saved().file.bytes.size());
}

void BM_SaveBundle(benchmark::State& state)
{
    Bench::CompareSave(state, Saved().bundle, Saved().file.path, Saved().file.bytes);
}

BENCHMARK(BM_LoadBundle)->UseManualTime()->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveBundle)->UseManualTime()->MinTime(3)->Unit(benchmark::kMillisecond);

}  // namespace

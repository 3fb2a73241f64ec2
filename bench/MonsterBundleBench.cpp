// Load and save of a monster bundle of 100,000 monster types, each measured
// beside the raw read or raw write of the same bytes in the same iteration.
// Counters: raw_MB/s is the raw I/O; x_raw is the bundle's time over it.

#include "GeneratedMonster.h"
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

// The generated bundle, saved once to a temporary file.
struct SavedBundle {
    SavedBundle()
    {
        Bench::Generator g;
        // The names are unique by construction; adding through
        // AddMonsterType would search the whole list for every record.
        for (int i = 0; i < MonsterCount; ++i)
            bundle.GetMonsterTypes().push_back(Bench::MakeMonster(g, i));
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

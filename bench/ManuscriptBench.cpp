// Load and save of a generated manuscript of 100,000 nodes, each measured
// beside the raw read or raw write of the same bytes in the same iteration.
// Counters: raw_MB/s is the raw I/O; x_raw is the manuscript's time over it.

#include "GeneratedManuscript.h"
#include "RawIo.h"

#include "rpgsystem/chat/ChatManuscript.h"

#include <benchmark/benchmark.h>

namespace {

using namespace RpgSystem;

// The generated manuscript, saved once to a temporary file.
struct SavedManuscript {
    SavedManuscript()
    {
        Bench::GenerateManuscript(manuscript);
        file.Save(manuscript);
    }

    CChatManuscript manuscript;
    Bench::SavedFile file{"manuscript_bench.npc"};
};

SavedManuscript& Saved()
{
    static SavedManuscript saved;
    return saved;
}

void BM_LoadManuscript(benchmark::State& state)
{
    Bench::CompareLoad<CChatManuscript>(state, Saved().file.path, Saved().file.bytes.size());
}

void BM_SaveManuscript(benchmark::State& state)
{
    Bench::CompareSave(state, Saved().manuscript, Saved().file.path, Saved().file.bytes);
}

BENCHMARK(BM_LoadManuscript)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveManuscript)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

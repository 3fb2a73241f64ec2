// Writing the HTML summary of 100,000 listed monster types with every
// column group, beside the raw write of the same bytes in the same
// iteration. Counters: raw_MB/s is the raw write; x_raw is the summary's
// time over it.

#include "GeneratedMonster.h"
#include "RawIo.h"

#include "creature_editor/HtmlSummary.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using RpgSystem::CMonsterType;

constexpr int MonsterCount = 100000;

// owned keeps the records alive; listed holds pointers to the same records, in the same order, for
// WriteHtmlSummary.
struct ListedMonsters {
    ListedMonsters()
    {
        Bench::Generator g;
        for (int i = 0; i < MonsterCount; ++i) {
            owned.emplace_back(Bench::MakeMonster(g, i));
            CMonsterType& m = *owned.back();
            // Fills fields that MakeMonster leaves unset, so the summary's columns get values;
            // Experience may be negative.
            m.Experience = g.Between(-100, 100000);
            m.Critical = static_cast<float>(g.Between(0, 100)) * 0.01f;
            m.Flags = static_cast<std::uint32_t>(g.Between(0, 3)) << 16;
            for (int kind = 0; kind < CMonsterType::CoinKinds; ++kind) {
                m.CoinChance[kind] = g.Between(0, 100);
                m.CoinMax[kind] = g.Between(1, 500);
            }
            m.PrimaryItemChance = g.Between(0, 100);
            listed.push_back(owned.back().get());
        }
    }

    std::vector<std::unique_ptr<CMonsterType>> owned;
    RpgSystem::TDMonsterTypeVec listed;
};

void BM_WriteHtmlSummary(benchmark::State& state)
{
    // Static, so the 100,000 records are built only once for all runs.
    static const ListedMonsters monsters;
    Bench::SavedFile summary("html_summary_bench.html");
    const Faunwright::SHtmlColumnGroups everyGroup;
    auto write = [&] {
        return Faunwright::WriteHtmlSummary(summary.path.c_str(), monsters.listed, everyGroup) ==
               Basic::EFileResult::Done;
    };
    // One untimed write both checks that writing works and produces the bytes that the raw write
    // repeats.
    if (!write())
        std::abort();
    summary.bytes = Bench::RawRead(summary.path);
    const std::string rawPath = summary.path + ".raw";
    // No preparation step; the summary write is timed, then the raw write of the same bytes goes
    // to a separate .raw file.
    Bench::Detail::Compare(
        state, summary.bytes.size(), [] {}, write, [&] { return Bench::RawWrite(rawPath, summary.bytes); });
    // The summary file itself is removed by SavedFile's destructor.
    std::remove(rawPath.c_str());
}

BENCHMARK(BM_WriteHtmlSummary)->UseManualTime()->MinTime(3)->Unit(benchmark::kMillisecond);

}  // namespace

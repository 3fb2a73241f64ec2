// Load and save of a monster bundle of 100,000 monster types, each measured
// beside the raw read or raw write of the same bytes in the same iteration.
// Counters: raw_MB/s is the raw I/O; x_raw is the bundle's time over it.

#include "RawIo.h"

#include "rpgsystem/MonsterTypeBundle.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

using RpgSystem::CMonsterType;
using RpgSystem::CMonsterTypeBundle;

constexpr int MonsterCount = 100000;

const char* const Words[] = {"the",   "goblin", "guards", "its",   "hoard", "with", "rusty", "blades",
                             "and",   "sharp",  "teeth",  "never", "trust", "a",    "smiling", "troll",
                             "beware", "dark",  "caves",  "gold"};

class Generator {
public:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_Random); }

    std::string Sentence(int words)
    {
        std::string text;
        for (int i = 0; i < words; ++i) {
            text += i ? " " : "";
            text += Words[Between(0, std::size(Words) - 1)];
        }
        return text;
    }

    std::string Name(const char* kind) { return std::string(kind) + "_" + std::to_string(Between(1, 9999)); }

private:
    std::mt19937 m_Random{12345};
};

void AddNames(Generator& g, std::vector<Basic::CCharString>& list, const char* kind, int most)
{
    for (int i = g.Between(0, most); i > 0; --i)
        list.emplace_back(g.Name(kind).c_str());
}

void AddLines(Generator& g, std::vector<Basic::CCharString>& list, int most)
{
    for (int i = g.Between(0, most); i > 0; --i)
        list.emplace_back(g.Sentence(g.Between(3, 10)).c_str());
}

CMonsterType* MakeMonster(Generator& g, int index)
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
        Generator g;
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
        const char* folder = std::getenv("TMPDIR");
        path = std::string(folder ? folder : "/tmp") + "/monster_bundle_bench.ymb";
        if (!bundle.SaveFile(path.c_str()))
            std::abort();
        bytes = Bench::RawRead(path);
    }
    ~SavedBundle() { std::remove(path.c_str()); }

    CMonsterTypeBundle bundle;
    std::string path;
    std::string bytes;
};

SavedBundle& Saved()
{
    static SavedBundle saved;
    return saved;
}

void BM_LoadBundle(benchmark::State& state)
{
    Bench::CompareLoad<CMonsterTypeBundle>(state, Saved().path, Saved().bytes.size());
}

void BM_SaveBundle(benchmark::State& state)
{
    Bench::CompareSave(state, Saved().bundle, Saved().path, Saved().bytes);
}

BENCHMARK(BM_LoadBundle)->UseManualTime()->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveBundle)->UseManualTime()->MinTime(3)->Unit(benchmark::kMillisecond);

}  // namespace

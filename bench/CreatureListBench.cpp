// Refilling Faunwright's creature list with a bundle of 100,000 monster types
// through a sort radio click (sort, filters, clear, adds, events), beside a
// plain QListWidget with the same settings that sorts the same records the
// same way and adds the same names with addItems, in the same iteration.
// Counter x_plain: the window's time over the plain list's.

#include "Generator.h"
#include "RawIo.h"
#include "ShownWindows.h"

#include "creature_editor/FaunwrightMainUnit.h"
#include "creature_editor/NewMonsterUnit.h"
#include "windowing/testing/ScriptHost.h"
#include "windowing/testing/User.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using RpgSystem::CMonsterType;
using Windowing::Application;
using Windowing::Testing::ScriptHost;
using Windowing::Testing::User;

// Number of monster types generated into the bundle that the window opens.
constexpr int MonsterCount = 100000;

// Failure handler handed to the ScriptHost: it prints the problem and ends the whole process, not
// just this benchmark.
void Abort(const std::string& problem)
{
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::abort();
}

// Fills the bundle with MonsterCount records pushed straight into its list, drawn from a default
// Generator so each run gets the same names. Kinds mix cases, so the byte order of strncmp puts
// "Troll_5" before "bat_3".
void GenerateBundle(RpgSystem::CMonsterTypeBundle& bundle)
{
    Bench::Generator g;
    static const char* const Kinds[] = {"goblin", "Wolf", "spider", "Troll", "bat", "skeleton", "imp", "Drake"};
    for (int i = 0; i < MonsterCount; ++i) {
        auto* monster = new CMonsterType;
        std::snprintf(monster->DataName, sizeof monster->DataName, "%s_%d", Kinds[g.Between(0, 7)],
                      g.Between(0, 9999999));
        // Levels reach 255, so some records fall above the 250 cut in FillPlainList.
        monster->Level = static_cast<std::uint8_t>(g.Between(0, 255));
        monster->CreatureType = static_cast<std::uint8_t>(g.Between(0, 15));
        bundle.GetMonsterTypes().push_back(monster);
    }
}

// Bounded by the array size, so a name that fills DataName without a terminator still compares in
// byte order.
bool NameLess(const CMonsterType* a, const CMonsterType* b)
{
    return std::strncmp(a->DataName, b->DataName, sizeof a->DataName) < 0;
}

// Ties on level fall back to the name, so both lists get the same sequence; records equal on both
// show identical text, so their relative order does not matter.
bool LevelLess(const CMonsterType* a, const CMonsterType* b)
{
    return a->Level != b->Level ? a->Level < b->Level : NameLess(a, b);
}

// The same sort and the same lines as the window, with Qt's own calls.
void FillPlainList(QListWidget& list, std::vector<CMonsterType*>& records, bool byName)
{
    std::sort(records.begin(), records.end(), byName ? NameLess : LevelLess);
    QStringList names;
    names.reserve(static_cast<int>(records.size()));
    // Records at levels 251 to 255 are left out, about 5 of every 256.
    for (const CMonsterType* record : records)
        if (record->Level <= 250)
            names.append(QString::fromLatin1(record->DataName));
    // Cleared first so each iteration replaces the lines instead of appending to them.
    list.clear();
    list.addItems(names);
}

void BM_RefillCreatureList(benchmark::State& state)
{
    RpgSystem::CMonsterTypeBundle generated;
    GenerateBundle(generated);
    // Temporary file that is removed when the benchmark ends.
    Bench::SavedFile file("creature_list_bench.ymb");
    file.Save(generated);

    ScriptHost script(Abort);
    Application.CreateForm(FaunwrightForm);
    Application.CreateForm(NewMonsterDlg);
    FaunwrightForm->Widget()->show();
    // The dialog's answer must be queued before the click that opens it.
    script.ExpectFile(FaunwrightForm->od_openbundle, file.path);
    User::Click(FaunwrightForm->mi_openbundle);
    // Lets the first bundle finish laying out and painting before anything is timed.
    Bench::ShowEverything();

    // The plain list copies the shown list's settings and size, so only the filling differs.
    auto& shown = static_cast<QListWidget&>(*FaunwrightForm->lb_creatures->Widget());
    QListWidget plain;
    plain.setSelectionMode(shown.selectionMode());
    plain.setUniformItemSizes(shown.uniformItemSizes());
    plain.setFont(shown.font());
    plain.resize(shown.size());
    plain.show();
    // A copy of the pointer vector: sorting it leaves the bundle's own order alone.
    std::vector<CMonsterType*> records = FaunwrightForm->GetMonsterBundle()->GetMonsterTypes();

    bool byName = true;
    Bench::TimeBeside(
        state,
        [&] {
            // byName starts true and flips first, so iterations alternate level, name, level and
            // each click changes the order; the plain lambda reads the flipped value and sorts the
            // same way.
            byName = !byName;
            User::Click(byName ? FaunwrightForm->rb_sortname : FaunwrightForm->rb_sortlevel);
        },
        [&] { FillPlainList(plain, records, byName); });
    // Only the line counts are compared, not the texts.
    if (FaunwrightForm->lb_creatures->Items().Count() != plain.count())
        state.SkipWithError("the two lists differ");
    script.Finish();
    Application.DestroyForms();
}

// Ten fixed iterations, timed manually by TimeBeside.
BENCHMARK(BM_RefillCreatureList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv)
{
    return Bench::RunWithWindows(argc, argv);
}

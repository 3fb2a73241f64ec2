#include "FuzzInput.h"

#include "creature_editor/FaunwrightForms.h"
#include "creature_editor/FaunwrightMainUnit.h"
#include "windowing/testing/ScriptHost.h"
#include "windowing/testing/User.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Opens the input through Faunwright's own Open Monster Bundle in its window
// on Qt's offscreen platform, then clicks every line of the creature list
// and, for each monster shown, every stat line and every chat line.

namespace {

using Windowing::Application;
using Windowing::TListBox;
using Windowing::Testing::ScriptHost;
using Windowing::Testing::User;

// A script that does not match what the window does is a finding.
void Abort(const std::string& problem)
{
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::abort();
}

void ClickEveryLine(TListBox* list)
{
    for (int line = 0; line < list->Items().Count(); ++line)
        User::ClickLine(list, line);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application.Initialize(*argc, *argv);
    CreateFaunwrightForms();
    std::atexit([] { Application.Finalize(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* path = Fuzz::WriteInput(data, size);
    RpgSystem::CMonsterTypeBundle probe;
    const bool loads = probe.LoadFile(path) == Basic::EFileResult::Done;

    TFaunwrightForm& f = *FaunwrightForm;
    ScriptHost script(Abort);
    script.ExpectFile(f.od_openbundle, path);
    if (!loads)
        script.ExpectMessage("Unable to open bundle", "Error", Windowing::MB_ICONEXCLAMATION);
    User::Click(f.mi_openbundle);
    if (loads && f.GetMonsterBundle()->GetMonsterTypeCount() != probe.GetMonsterTypeCount())
        Abort("the window holds another bundle than the file");

    User::ChooseTab(f.pg_pages, f.ts_monsterchat);
    for (int line = 0; line < f.lb_creatures->Items().Count(); ++line) {
        User::ClickLine(f.lb_creatures, line);
        ClickEveryLine(f.lb_stats);
        ClickEveryLine(f.lb_idlechat);
        ClickEveryLine(f.lb_combatchat);
        ClickEveryLine(f.lb_deathchat);
    }
    script.Finish();
    return 0;
}

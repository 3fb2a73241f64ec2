#pragma once

// What the Faunwright targets share: opening a bundle through File > Open
// Monster Bundle, and clicking every line a person can click on a creature.

#include "RoundTrip.h"
#include "WindowTarget.h"

#include "creature_editor/FaunwrightForms.h"
#include "creature_editor/FaunwrightMainUnit.h"
#include "windowing/testing/ScriptHost.h"
#include "windowing/testing/User.h"

#include <string>

namespace Fuzz {

// The creature editor's forms, and a copy of its sample bundle.
inline std::string StartFaunwright()
{
    CreateFaunwrightForms();
    return CopySample("bestiary.ymb");
}

// Opens `path` through the menu; `loads` tells whether the bundle reader takes it.
inline void OpenBundle(Windowing::Testing::ScriptHost& script, const std::string& path, bool loads)
{
    script.ExpectFile(FaunwrightForm->od_openbundle, path);
    if (!loads)
        script.ExpectMessage("Unable to open bundle", "Error", Windowing::MB_ICONEXCLAMATION);
    Windowing::Testing::User::Click(FaunwrightForm->mi_openbundle);
}

// Opens the bundle at `path` and shows its first creature on `page`.
inline void ShowFirstCreature(Windowing::Testing::ScriptHost& script, const std::string& path,
                              Windowing::TTabSheet* page)
{
    using Windowing::Testing::User;
    OpenBundle(script, path, true);
    User::ClickLine(FaunwrightForm->lb_creatures, 0);
    User::ChooseTab(FaunwrightForm->pg_pages, page);
}

inline std::string SavedBundle()
{
    return SavedBytes(*FaunwrightForm->GetMonsterBundle());
}

// Clicks every creature line and, for each creature shown, every stat line
// and every chat line: showing the records must change none of the bundle's bytes.
inline void CheckClicksKeepBundle()
{
    using Windowing::Testing::User;
    TFaunwrightForm& f = *FaunwrightForm;
    const std::string before = SavedBundle();
    User::ChooseTab(f.pg_pages, f.ts_monsterchat);
    for (int line = 0; line < f.lb_creatures->Items().Count(); ++line) {
        User::ClickLine(f.lb_creatures, line);
        ClickEveryLine(f.lb_stats);
        ClickEveryLine(f.lb_idlechat);
        ClickEveryLine(f.lb_combatchat);
        ClickEveryLine(f.lb_deathchat);
    }
    Check(SavedBundle() == before, "showing the creatures changed the bundle");
}

}  // namespace Fuzz

// Faunwright's effect chooser, from a creature's spell "Add...": reloads
// the sample effect bundle, then the input, through the chooser's own
// Reload List. An input that does not read lists nothing; one that reads is
// listed under every filter, and every line is clicked. The last line
// clicked goes to the creature's spells, and the bundle with it saves and
// reads back to the same bytes.

#include "FaunwrightWindow.h"

#include "creature_editor/EffectListDlgUnit.h"

#include <string>

namespace {

using Windowing::TComboBox;
using Windowing::Testing::ScriptHost;
using Windowing::Testing::User;

std::string SampleBundle;
std::string SampleEffects;

void ReloadEffects(ScriptHost& script, const std::string& path)
{
    script.ExpectFile(EffectListDlg->od_openeffects, path);
    User::Click(EffectListDlg->btn_reloadlist);
}

// Picks every item of each filter in turn; each ends on its last, "All".
void ListEveryWay()
{
    TEffectListDlg& d = *EffectListDlg;
    for (TComboBox* filter : {d.cmb_alignment, d.cmb_color, d.cmb_type}) {
        for (int item = 0; item < filter->Items().Count(); ++item)
            User::Pick(filter, item);
    }
}

void ChooseFromInput(ScriptHost& script, const char* path)
{
    TEffectListDlg& d = *EffectListDlg;
    ReloadEffects(script, SampleEffects);
    RpgSystem::CEffectTypeBundle probe;
    const bool reads = probe.LoadFile(path) == Basic::EFileResult::Done;
    ReloadEffects(script, path);
    if (reads)
        ListEveryWay();
    else
        Fuzz::Check(d.lb_effects->Items().Count() == 0, "a failed reload lists effects");
    Fuzz::ClickEveryLine(d.lb_effects);
    User::Click(d.OKBtn);
}

}  // namespace

void Fuzz::StartTarget()
{
    SampleBundle = StartFaunwright();
    SampleEffects = CopySample("starter-effects.yeb");
}

void Fuzz::DriveWindow(const char* path)
{
    TFaunwrightForm& f = *FaunwrightForm;
    ScriptHost script(Abort);
    ShowFirstCreature(script, SampleBundle, f.ts_spells);
    script.ExpectModal(EffectListDlg, [&] { ChooseFromInput(script, path); });
    // The first show asks for a bundle.
    if (!EffectListDlg->EffectBundle)
        script.ExpectFile(EffectListDlg->od_openeffects, SampleEffects);
    User::Click(f.btn_addspell);
    script.Finish();
    CheckSaveReadSave(*f.GetMonsterBundle());
}

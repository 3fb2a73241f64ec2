// Faunwright's item chooser, from a creature's loot "Add...": reloads the
// sample item bundle, then the input, through the chooser's own Reload
// Items. An input that does not read leaves the sample's lines; one that
// reads is listed in every category, both sort orders, and every line is
// clicked. The last line clicked goes to the creature's loot, and the
// bundle with it saves and reads back to the same bytes.

#include "FaunwrightWindow.h"

#include "creature_editor/ItemListDlg.h"

#include <string>

namespace {

using Windowing::Testing::ScriptHost;
using Windowing::Testing::User;

constexpr int MainCategoryCount = 15;  // the last is "All"

std::string SampleBundle;
std::string SampleItems;

void ReloadItems(ScriptHost& script, const std::string& path, bool reads)
{
    script.ExpectFile(MonsterDlg->od_openitems, path);
    if (!reads)
        script.ExpectMessage("Unable to read item bundle!", "Error", Windowing::MB_OK | Windowing::MB_ICONEXCLAMATION);
    User::Click(MonsterDlg->btn_reload);
}

void ListEveryWay()
{
    TMonsterDlg& d = *MonsterDlg;
    for (int main = 0; main < MainCategoryCount; ++main) {
        User::Pick(d.cmb_listmain, main);
        User::Click(d.rb_sortlevel);
        User::Click(d.rb_sortname);
    }
}

void ChooseFromInput(ScriptHost& script, const char* path)
{
    TMonsterDlg& d = *MonsterDlg;
    ReloadItems(script, SampleItems, true);
    const std::vector<std::string> sampleLines = Fuzz::Lines(d.lb_items);
    RpgSystem::CItemTypeBundle probe;
    const bool reads = probe.LoadFile(path) == Basic::EFileResult::Done;
    ReloadItems(script, path, reads);
    if (reads)
        ListEveryWay();
    else
        Fuzz::Check(!d.ItemBundle && Fuzz::Lines(d.lb_items) == sampleLines, "a failed reload changed the list");
    Fuzz::ClickEveryLine(d.lb_items);
    User::Click(d.lb_items->Items().Count() > 0 ? d.OKBtn : d.CancelBtn);
}

}  // namespace

void Fuzz::StartTarget()
{
    SampleBundle = StartFaunwright();
    SampleItems = CopySample("starter-items.yib");
}

void Fuzz::DriveWindow(const char* path)
{
    TFaunwrightForm& f = *FaunwrightForm;
    ScriptHost script(Abort);
    ShowFirstCreature(script, SampleBundle, f.ts_lootinfo);
    script.ExpectModal(MonsterDlg, [&] { ChooseFromInput(script, path); });
    // The first show asks for a bundle.
    if (!MonsterDlg->ItemBundle)
        script.ExpectFile(MonsterDlg->od_openitems, SampleItems);
    User::Click(f.btn_additem);
    script.Finish();
    CheckSaveReadSave(*f.GetMonsterBundle());
}

// Opens the sample bundle, then imports the input through Faunwright's own
// Import Monster, replacing a creature of the same name: a file that does
// not import leaves the bundle as it was; a monster that does is added and
// shown with every other creature.

#include "FaunwrightWindow.h"

#include <string>

namespace {

using Basic::EFileResult;
using Windowing::Testing::ScriptHost;

std::string SampleBundle;

void ExpectImportAnswer(ScriptHost& script, EFileResult read, bool replaces)
{
    const int error = Windowing::MB_ICONEXCLAMATION;
    if (read == EFileResult::CannotOpen)
        script.ExpectMessage("Unable to open file", "Error", error);
    else if (read == EFileResult::Failed)
        script.ExpectMessage("Unable to read file", "Error", error);
    else if (replaces)
        script.ExpectMessage("Monster already exists, replace?", "Already exists", Windowing::MB_YESNO,
                             Windowing::IDYES);
}

}  // namespace

void Fuzz::StartTarget()
{
    SampleBundle = StartFaunwright();
}

void Fuzz::DriveWindow(const char* path)
{
    TFaunwrightForm& f = *FaunwrightForm;
    ScriptHost script(Abort);
    OpenBundle(script, SampleBundle, true);
    const std::string sample = SavedBundle();
    const int sampleCount = f.GetMonsterBundle()->GetMonsterTypeCount();

    RpgSystem::CMonsterType probe;
    const EFileResult read = RpgSystem::CMonsterTypeBundle::LoadMonsterFile(path, probe);
    const bool replaces = read == EFileResult::Done && f.GetMonsterBundle()->FindMonsterType(probe.DataName);
    script.ExpectFile(f.od_openmonster, path);
    ExpectImportAnswer(script, read, replaces);
    Windowing::Testing::User::Click(f.mi_import);
    script.Finish();
    if (read != EFileResult::Done) {
        Check(SavedBundle() == sample, "a monster that does not import changed the bundle");
        return;
    }
    Check(f.GetMonsterBundle()->GetMonsterTypeCount() == sampleCount + (replaces ? 0 : 1) &&
              f.GetMonsterBundle()->FindMonsterType(probe.DataName),
          "the import did not add the monster");
    CheckClicksKeepBundle();
}

// Opens the sample bundle, then the input, through Faunwright's own Open
// Monster Bundle in its window: a bundle that does not load leaves the
// sample as it was; one that loads is shown creature by creature.

#include "FaunwrightWindow.h"

#include <string>

namespace {

std::string SampleBundle;

}  // namespace

void Fuzz::StartTarget()
{
    SampleBundle = StartFaunwright();
}

void Fuzz::DriveWindow(const char* path)
{
    Windowing::Testing::ScriptHost script(Abort);
    OpenBundle(script, SampleBundle, true);
    const std::string sample = SavedBundle();

    RpgSystem::CMonsterTypeBundle probe;
    const bool loads = probe.LoadFile(path) == Basic::EFileResult::Done;
    OpenBundle(script, path, loads);
    script.Finish();
    if (!loads) {
        Check(SavedBundle() == sample, "a bundle that does not load changed the one open");
        return;
    }
    Check(FaunwrightForm->GetMonsterBundle()->GetMonsterTypeCount() == probe.GetMonsterTypeCount(),
          "the window holds another bundle than the file");
    CheckClicksKeepBundle();
}

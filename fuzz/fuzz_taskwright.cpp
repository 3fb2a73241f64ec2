// Loads the sample quest, then the input, through Taskwright's own Load
// Quest in its window: a quest that does not read leaves the sample as it
// was; one that reads is shown objective by objective, which must change
// none of its bytes.

#include "RoundTrip.h"
#include "WindowTarget.h"

#include "quest_editor/ObjTypeUnit.h"
#include "quest_editor/TaskwrightMainUnit.h"
#include "windowing/testing/ScriptHost.h"
#include "windowing/testing/User.h"

#include <string>

namespace {

using Basic::EFileResult;
using Windowing::Application;
using Windowing::Testing::ScriptHost;
using Windowing::Testing::User;

std::string SampleQuest;

void LoadQuest(ScriptHost& script, const std::string& path, EFileResult read)
{
    const int error = Windowing::MB_OK | Windowing::MB_ICONEXCLAMATION;
    script.ExpectFile(TaskwrightForm->od_openquest, path);
    if (read == EFileResult::CannotOpen)
        script.ExpectMessage("Unable to open the file!", "Error", error);
    else if (read == EFileResult::Failed)
        script.ExpectMessage("Unable to read the quest!", "Error", error);
    else
        script.ExpectMessage("Quest loaded!", "Success", Windowing::MB_OK);
    User::Click(TaskwrightForm->btn_loadquest);
}

}  // namespace

void Fuzz::StartTarget()
{
    Application.CreateForm(TaskwrightForm);
    Application.CreateForm(ObjTypeDlg);
    SampleQuest = CopySample("wolf-hunt.quest");
}

void Fuzz::DriveWindow(const char* path)
{
    TTaskwrightForm& f = *TaskwrightForm;
    ScriptHost script(Abort);
    LoadQuest(script, SampleQuest, EFileResult::Done);
    const std::string sample = SavedBytes(f.GetQuest());

    RpgSystem::CQuestType probe;
    const EFileResult read = probe.LoadFromFile(path);
    LoadQuest(script, path, read);
    script.Finish();
    if (read != EFileResult::Done) {
        Check(SavedBytes(f.GetQuest()) == sample, "a quest that does not read changed the one open");
        return;
    }
    const std::string before = SavedBytes(f.GetQuest());
    for (Windowing::TRadioButton* objective : {f.rb_obj1, f.rb_obj2, f.rb_obj3, f.rb_obj4, f.rb_obj5, f.rb_obj6})
        User::Click(objective);
    Check(SavedBytes(f.GetQuest()) == before, "showing the objectives changed the quest");
}

#pragma once

#include "quest_editor/ObjTypeUnit.h"
#include "quest_editor/TaskwrightMainUnit.h"
#include "windowing/testing/ScriptedTest.h"

// Taskwright's two forms, created in the program's order, with a script host
// that expects every dialog and message box the test causes.
class TaskwrightTest : public Windowing::Testing::ScriptedTest {
protected:
    void SetUp() override
    {
        Windowing::Application.CreateForm(TaskwrightForm);
        Windowing::Application.CreateForm(ObjTypeDlg);
    }

    TTaskwrightForm& form() { return *TaskwrightForm; }
};

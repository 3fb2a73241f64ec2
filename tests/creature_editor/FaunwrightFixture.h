#pragma once

#include "creature_editor/EffectListDlgUnit.h"
#include "creature_editor/FamilyBalanceUnit.h"
#include "creature_editor/FaunwrightMainUnit.h"
#include "creature_editor/HtmlDlgUnit.h"
#include "creature_editor/ItemListDlg.h"
#include "creature_editor/NewMonsterUnit.h"
#include "windowing/testing/ScriptedTest.h"

// Faunwright's six forms, created in the program's order, with a script host
// that expects every dialog and message box the test causes.
class FaunwrightTest : public Windowing::Testing::ScriptedTest {
protected:
    void SetUp() override
    {
        Windowing::Application.CreateForm(FaunwrightForm);
        Windowing::Application.CreateForm(HTLMDialog);
        Windowing::Application.CreateForm(MonsterDlg);
        Windowing::Application.CreateForm(NewMonsterDlg);
        Windowing::Application.CreateForm(EffectListDlg);
        Windowing::Application.CreateForm(MonsterBalanceForm);
    }

    TFaunwrightForm& form() { return *FaunwrightForm; }
};

/*
 * Creates Faunwright's six forms through Application.CreateForm, each into the global pointer
 * passed, with the main window first and the five dialogs after it.
 */
#include "creature_editor/FaunwrightForms.h"

#include "creature_editor/EffectListDlgUnit.h"
#include "creature_editor/FamilyBalanceUnit.h"
#include "creature_editor/FaunwrightMainUnit.h"
#include "creature_editor/HtmlDlgUnit.h"
#include "creature_editor/ItemListDlg.h"
#include "creature_editor/NewMonsterUnit.h"

using Windowing::Application;

void CreateFaunwrightForms()
{
    Application.CreateForm(FaunwrightForm);
    Application.CreateForm(HTLMDialog);
    Application.CreateForm(MonsterDlg);
    Application.CreateForm(NewMonsterDlg);
    Application.CreateForm(EffectListDlg);
    Application.CreateForm(MonsterBalanceForm);
}

// Faunwright, the creature editor: its window and its five dialogs.
#include "creature_editor/EffectListDlgUnit.h"
#include "creature_editor/FamilyBalanceUnit.h"
#include "creature_editor/FaunwrightMainUnit.h"
#include "creature_editor/HtmlDlgUnit.h"
#include "creature_editor/ItemListDlg.h"
#include "creature_editor/NewMonsterUnit.h"
#include "windowing/Windowing.h"

using Windowing::Application;

int main(int argc, char** argv)
{
    try {
        Application.Initialize(argc, argv);
        Application.CreateForm(FaunwrightForm);
        Application.CreateForm(HTLMDialog);
        Application.CreateForm(MonsterDlg);
        Application.CreateForm(NewMonsterDlg);
        Application.CreateForm(EffectListDlg);
        Application.CreateForm(MonsterBalanceForm);
        Application.Run();
    } catch (const Windowing::Exception& error) {
        Application.ShowException(error);
    }
    Application.Finalize();
    return 0;
}

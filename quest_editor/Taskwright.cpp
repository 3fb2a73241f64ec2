// Taskwright, the quest editor: its window and the objective type help.
#include "quest_editor/ObjTypeUnit.h"
#include "quest_editor/TaskwrightMainUnit.h"
#include "windowing/Windowing.h"

using Windowing::Application;

int main(int argc, char** argv)
{
    try {
        Application.Initialize(argc, argv);
        Application.CreateForm(TaskwrightForm);
        Application.CreateForm(ObjTypeDlg);
        Application.Run();
    } catch (const Windowing::Exception& error) {
        Application.ShowException(error);
    }
    Application.Finalize();
    return 0;
}

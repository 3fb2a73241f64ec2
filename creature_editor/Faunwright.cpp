// Faunwright, the creature editor: its window and its five dialogs.
#include "creature_editor/FaunwrightForms.h"
#include "windowing/Windowing.h"

using Windowing::Application;

int main(int argc, char** argv)
{
    try {
        Application.Initialize(argc, argv);
        CreateFaunwrightForms();
        Application.Run();
    } catch (const Windowing::Exception& error) {
        Application.ShowException(error);
    }
    Application.Finalize();
    return 0;
}

// Palavera, the manuscript editor: its window, the node type chooser, the
// text edit dialog, and the item chooser, which no command shows.
#include "manuscript_editor/PalaveraForms.h"
#include "windowing/Windowing.h"

using Windowing::Application;

int main(int argc, char** argv)
{
    try {
        Application.Initialize(argc, argv);
        CreatePalaveraForms();
        Application.Run();
    } catch (const Windowing::Exception& error) {
        Application.ShowException(error);
    }
    Application.Finalize();
    return 0;
}

// Palavera, the manuscript editor: its window, the node type chooser and
// the text edit dialog.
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

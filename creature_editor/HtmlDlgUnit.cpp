#include "creature_editor/HtmlDlgUnit.h"

using namespace Windowing;

THTLMDialog* HTLMDialog = nullptr;

THTLMDialog::THTLMDialog()
{
    SetCaption("Output HTML Overview");
    SetBorderStyle(bsDialog);
    SetClientSize(210, 199);
}

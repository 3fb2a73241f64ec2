/*
 * Creates the editor's forms with the application before it runs: Form1, then the node type, text
 * edit and item list dialogs, in that order.
 */
#include "manuscript_editor/PalaveraForms.h"

#include "creature_editor/ItemListDlg.h"
#include "manuscript_editor/ChatMain.h"
#include "manuscript_editor/SelectNodeUnit.h"
#include "manuscript_editor/TEDlgUnit.h"

using Windowing::Application;

void CreatePalaveraForms()
{
    Application.CreateForm(Form1);
    Application.CreateForm(NodeTypeDlg);
    Application.CreateForm(TextEditDlg);
    Application.CreateForm(MonsterDlg);
}

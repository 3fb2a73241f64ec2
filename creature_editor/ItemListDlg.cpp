#include "creature_editor/ItemListDlg.h"

using namespace Windowing;

TMonsterDlg* MonsterDlg = nullptr;

TMonsterDlg::TMonsterDlg()
{
    SetCaption("Choose Item");
    SetBorderStyle(bsDialog);
    SetClientSize(309, 395);
}

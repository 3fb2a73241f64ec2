#include "creature_editor/EffectListDlgUnit.h"

using namespace Windowing;

TEffectListDlg* EffectListDlg = nullptr;

TEffectListDlg::TEffectListDlg()
{
    SetCaption("Choose Effect");
    SetBorderStyle(bsDialog);
    SetClientSize(183, 502);
}

#pragma once

#include "windowing/Windowing.h"

// The effect type chooser: lists the effect types of a loaded effect bundle
// in file order, filtered by alignment, colour and type.
class TEffectListDlg : public Windowing::TForm {
public:
    TEffectListDlg();
};

extern TEffectListDlg* EffectListDlg;

#pragma once

#include "windowing/Windowing.h"

// The item type chooser: lists the item types of a loaded item bundle by
// category, sorted by name or level, and hands the chosen name back.
class TMonsterDlg : public Windowing::TForm {
public:
    TMonsterDlg();
};

extern TMonsterDlg* MonsterDlg;

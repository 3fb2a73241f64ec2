#pragma once

#include "windowing/Windowing.h"

// The options of the HTML summary: which column groups "output.html" gets.
// The check boxes are the result, read after OK; they keep their state from
// one use to the next.
class THTLMDialog : public Windowing::TForm {
public:
    THTLMDialog();

    Windowing::TBevel* Bevel1;
    Windowing::TCheckBox* cb_stats;
    Windowing::TCheckBox* cb_movement;
    Windowing::TCheckBox* cb_attack;
    Windowing::TCheckBox* cb_loot;
    Windowing::TLabel* Label1;
    Windowing::TButton* OKBtn;
    Windowing::TButton* CancelBtn;

    void OKBtnClick(Windowing::TObject* Sender);
};

extern THTLMDialog* HTLMDialog;

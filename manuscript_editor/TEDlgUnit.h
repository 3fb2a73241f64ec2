#pragma once

#include "windowing/Windowing.h"

#include <string>

// Edits an NPC text in one line and previews it above: line-break and tab
// codes take effect, colour codes vanish. The byte count is shown against
// the game's limit of 511, which nothing enforces.
class TTextEditDlg : public Windowing::TForm {
public:
    TTextEditDlg();

    // Set before ShowModal; after OK, the edited text. It follows every
    // change of the edit, so it keeps the last text after Cancel too.
    std::string EditText;

    Windowing::TBevel* Bevel1;
    Windowing::TLabel* l_textview;
    Windowing::TLabel* l_text;
    Windowing::TEdit* e_text;
    Windowing::TLabel* l_count;
    Windowing::TBevel* Bevel2;
    Windowing::TLabel* l_info;
    Windowing::TButton* OKBtn;
    Windowing::TButton* CancelBtn;

    void FormShow(Windowing::TObject* Sender);
    void e_textChange(Windowing::TObject* Sender);
};

extern TTextEditDlg* TextEditDlg;

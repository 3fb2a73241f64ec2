#pragma once

#include "windowing/Windowing.h"

#include <cstdint>

// The help window that explains one objective type: its name, what fulfils
// it, and what its two numbers and its text parameter mean.
class TObjTypeDlg : public Windowing::TForm {
public:
    static constexpr int TypeCount = 8;

    TObjTypeDlg();

    // Set before ShowModal: -1 for none, 0 to 7 for a type.
    std::int32_t SelectedType = 0;

    Windowing::TGroupBox* gb_objtype;
    Windowing::TLabel* l_objtype;
    Windowing::TGroupBox* gb_desc;
    Windowing::TLabel* l_objdesc;
    Windowing::TGroupBox* gb_parameter1;
    Windowing::TLabel* l_param1;
    Windowing::TGroupBox* gb_param2;
    Windowing::TLabel* l_param2;
    Windowing::TGroupBox* gb_string;
    Windowing::TLabel* l_string;
    Windowing::TButton* OKBtn;

    void FormShow(Windowing::TObject* Sender);

private:
    Windowing::TLabel* AddHelpBox(Windowing::TGroupBox*& box, const char* caption, int top);
};

extern TObjTypeDlg* ObjTypeDlg;

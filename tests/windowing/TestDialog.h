#pragma once

#include "windowing/Windowing.h"

#include <optional>
#include <string>
#include <vector>

// A dialog whose buttons and OnShow behave as each test sets them up.
// Every handler writes to Log; OnShow writes "show(<modal result>)".
class TestDialog : public Windowing::TForm {
public:
    TestDialog();

    std::vector<std::string> Log;
    // What the handlers do besides writing to Log.
    std::optional<Windowing::TModalResult> ResultOnShow;
    bool KeepOpenOnOk = false;
    std::optional<Windowing::TModalResult> ChoiceResult;
    std::string MessageOnOk;
    std::string MessageOnShow;
    bool ShowAgainOnShow = false;

    Windowing::TEdit* edit;
    Windowing::TButton* OKBtn;
    Windowing::TButton* CancelBtn;
    Windowing::TButton* ChoiceBtn;
    Windowing::TOpenDialog* od_open;
    Windowing::TSaveDialog* sd_save;
    Windowing::TColorDialog* cd_color;

private:
    void FormShow(Windowing::TObject* Sender);
    void OKBtnClick(Windowing::TObject* Sender);
};

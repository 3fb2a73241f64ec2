#pragma once

#include "windowing/Windowing.h"

#include <string>
#include <vector>

class TestDialog;

// A main form that opens the test dialog and keeps what ShowModal answered.
// Its edit `first` copies each new text into `second`, around a log entry.
class OwnerForm : public Windowing::TForm {
public:
    OwnerForm();

    TestDialog* dialog = nullptr;
    std::vector<Windowing::TModalResult> Results;
    std::vector<std::string> Log;

    Windowing::TButton* btn_open;
    Windowing::TEdit* first;
    Windowing::TEdit* second;
};

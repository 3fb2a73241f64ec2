#pragma once

#include "windowing/Windowing.h"

// The options of the HTML summary: which column groups "output.html" gets.
class THTLMDialog : public Windowing::TForm {
public:
    THTLMDialog();
};

extern THTLMDialog* HTLMDialog;

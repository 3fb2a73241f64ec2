#pragma once

#include "windowing/Windowing.h"

#include <string>
#include <vector>

// A form with one control of each kind that fires events. Every handler
// writes "<control>:<event>(<state when it ran>)" to Log.
class EventForm : public Windowing::TForm {
public:
    EventForm();

    std::vector<std::string> Log;

    Windowing::TEdit* edit;
    Windowing::TCheckBox* check;
    Windowing::TGroupBox* groupA;
    Windowing::TRadioButton* radioA1;
    Windowing::TRadioButton* radioA2;
    Windowing::TGroupBox* groupB;
    Windowing::TRadioButton* radioB1;
    Windowing::TRadioButton* radioB2;
    Windowing::TComboBox* combo;
    Windowing::TListBox* list;
    Windowing::TTreeView* tree;
    Windowing::TTreeNode* root;
    Windowing::TTreeNode* leafA;
    Windowing::TPageControl* pages;
    Windowing::TTabSheet* sheets[5];
    Windowing::TImage* image;
    Windowing::TButton* button;
    Windowing::TButton* cancel;
    Windowing::TMainMenu* menu;
    Windowing::TMenuItem* mi_file;
    Windowing::TMenuItem* mi_open;
    Windowing::TMenuItem* mi_save;

    std::string Radios() const;
    std::string ComboState() const;
    std::string ListState() const;
    std::string TreeState() const;
    // The texts of the open tree lines, top to bottom.
    std::string OpenTreeLines() const;
    // Everything a handler could see, on one line.
    std::string State() const;

private:
    void Record(const std::string& entry) { Log.push_back(entry); }
};

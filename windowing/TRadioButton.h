#pragma once

#include "windowing/TControl.h"

#include <string>
#include <vector>

namespace Windowing {

// A radio button; the radio buttons with the same parent form one group.
//
// Checking an unchecked button (a click, or SetChecked(true)) first unchecks
// the others of its group, silently, and then fires its OnClick once (before
// SetChecked returns). A button that is checked already fires nothing, and a
// click never unchecks it. SetChecked(false) unchecks silently.
//
// For the keyboard a group is one control: Tab reaches only its checked
// button (the first one while none is checked), and the arrow keys move to
// the next or previous button and check it, as a click would.
class TRadioButton : public TControl {
public:
    explicit TRadioButton(TControl* parent);

    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void SetChecked(bool checked);
    bool Checked() const;

    TNotifyEvent OnClick;

private:
    friend class Testing::User;
    void UserClicked();
    // The person pressed an arrow key: `step` is 1 for the next button, -1 for the previous one.
    void UserPressedArrow(int step);
    // Checks this button and unchecks its group; false if it was checked already.
    bool Check();
    std::vector<TRadioButton*> Group() const;
    void UpdateTabStop() const;
};

}  // namespace Windowing

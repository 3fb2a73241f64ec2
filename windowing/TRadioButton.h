#pragma once

#include "windowing/TControl.h"

#include <string>

namespace Windowing {

// A radio button; the radio buttons with the same parent form one group.
//
// Checking an unchecked button (a click, or SetChecked(true)) first unchecks
// the others of its group, silently, and then fires its OnClick once (before
// SetChecked returns). A button that is checked already fires nothing, and a
// click never unchecks it. SetChecked(false) unchecks silently.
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
    // Checks this button and unchecks its group; false if it was checked already.
    bool Check();
};

}  // namespace Windowing

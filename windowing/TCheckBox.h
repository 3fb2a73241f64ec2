#pragma once

#include "windowing/TControl.h"

#include <string>

namespace Windowing {

// A check box. OnClick fires when the person toggles it, and when the
// program changes Checked (then before SetChecked returns); setting the
// state it already has fires nothing.
class TCheckBox : public TControl {
public:
    explicit TCheckBox(TControl* parent);

    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void SetChecked(bool checked);
    bool Checked() const;

    TNotifyEvent OnClick;

private:
    friend class Testing::User;
    // The person toggled the box; it shows its new state already.
    void UserToggled();
};

}  // namespace Windowing

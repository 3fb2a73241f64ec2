#pragma once

#include "windowing/TControl.h"
#include "windowing/Types.h"

#include <string>

namespace Windowing {

// A push button. A click first gives the form the button's modal result
// (when it has one), then runs OnClick, which may change it; a modal form
// closes after the handler when its modal result is then not 0. Enter
// presses the form's default button, Escape its cancel button.
class TButton : public TControl {
public:
    explicit TButton(TControl* parent);
    ~TButton() override;

    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void SetModalResult(TModalResult result) { m_ModalResult = result; }
    TModalResult ModalResult() const { return m_ModalResult; }
    void SetDefault(bool isDefault);
    bool Default() const;
    void SetCancel(bool isCancel);
    bool Cancel() const;
    // What a click does, without the checks of a user event.
    void Click();

    TNotifyEvent OnClick;

private:
    friend class Testing::User;
    void UserClicked();
    void GiveModalResult();

    TModalResult m_ModalResult = mrNone;
};

}  // namespace Windowing

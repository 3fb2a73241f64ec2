#pragma once

#include "windowing/TControl.h"
#include "windowing/Types.h"

#include <string>

class QLineEdit;
class QString;

namespace Windowing {

// A one-line text field without a length limit.
//
// OnChange fires on every change the person makes (each key, each deletion),
// and when the program sets a different text: then synchronously, before
// SetText returns. Setting the same text fires nothing. A text the program
// sets shows from its start.
//
// The focus that comes from the keyboard (Tab, Shift+Tab, a shortcut), or
// with the form as it opens, selects the whole text, so that typing
// replaces it; a click puts the caret where it is.
class TEdit : public TControl {
public:
    explicit TEdit(TControl* parent);

    void SetText(const std::string& text);
    std::string Text() const;
    void SetColor(TColor background);
    void SetFontColor(TColor color);

    TNotifyEvent OnChange;

private:
    friend class TForm;
    friend class Testing::User;
    QLineEdit& LineEdit() const;
    void SelectAll();
    // The person changed the text to `text`.
    void UserEdited(const QString& text);
    void UserTabbedIn();
};

}  // namespace Windowing

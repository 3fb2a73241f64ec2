#pragma once

#include "windowing/TComponent.h"

#include <string>

class QMenuBar;
class QObject;
class QKeySequence;

namespace Windowing {

class TMenuItem;

// The menu bar of a form. Its items' shortcuts work anywhere in the form's
// window, also while an edit has the focus.
class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TForm* form);
    ~TMainMenu() override;

    QMenuBar* Bar() const { return m_Bar; }
    // The item whose shortcut is `keys`, or nullptr.
    TMenuItem* FindShortCut(const QKeySequence& keys) const;

private:
    QMenuBar* m_Bar;
    QObject* m_ShortCutFilter;
};

}  // namespace Windowing

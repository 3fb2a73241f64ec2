#pragma once

#include "windowing/TComponent.h"

#include <QKeySequence>

#include <string>

class QAction;
class QMenu;

namespace Windowing {

class TMainMenu;

// A menu of the menu bar (made on a TMainMenu) or a command in a menu (made
// on such a menu item). The caption "-" makes a separator. The shortcut is
// written like "Ctrl+A", "Ctrl+Alt+S" or "F9". OnClick fires when the person
// chooses the command or presses its shortcut.
class TMenuItem : public TComponent {
public:
    TMenuItem(TMainMenu* menu, const std::string& caption);
    TMenuItem(TMenuItem* menu, const std::string& caption, const std::string& shortCut = "");

    std::string Caption() const;
    QKeySequence ShortCutKeys() const;
    void SetEnabled(bool enabled);
    bool Enabled() const;
    void Click();

    TNotifyEvent OnClick;

private:
    friend class Testing::User;
    void UserChose();

    QMenu* m_Menu = nullptr;
    QAction* m_Action;
};

}  // namespace Windowing

/*
 * Builds a form's menu bar and lets its items' shortcuts beat a focused edit. An application-wide
 * event filter, parented to the bar, answers Qt's ShortcutOverride check for widgets in the bar's
 * window by asking FindShortCut, which searches the menu's item tree depth first.
 */
#include "windowing/TMainMenu.h"

#include "windowing/TForm.h"
#include "windowing/TMenuItem.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace Windowing {

namespace {

// Goes depth first over the owned components, testing each menu item before its own items and then
// the next sibling. An empty sequence matches nothing, so items without a shortcut are never
// found.
TMenuItem* FindIn(const TComponent& owner, const QKeySequence& keys)
{
    for (TComponent* component : owner.Components()) {
        auto* item = dynamic_cast<TMenuItem*>(component);
        if (!item)
            continue;
        if (!keys.isEmpty() && item->ShortCutKeys() == keys)
            return item;
        if (TMenuItem* found = FindIn(*item, keys))
            return found;
    }
    return nullptr;
}

// A focused edit claims keys such as Ctrl+A for itself; the menu's
// shortcuts win in this window.
class ShortCutsFirst : public QObject {
public:
    ShortCutsFirst(TMainMenu& menu, QMenuBar& bar) : QObject(&bar), m_Menu(menu), m_Bar(bar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != m_Bar.window())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!m_Menu.FindShortCut(QKeySequence(key->keyCombination())))
            return false;
        // Ignoring the override and reporting it handled keeps the focused widget from taking the
        // key for itself, so Qt goes on to trigger the shortcut.
        event->ignore();
        return true;
    }

private:
    TMainMenu& m_Menu;
    QMenuBar& m_Bar;
};

}  // namespace

TMainMenu::TMainMenu(TForm* form)
    : TComponent(form), m_Bar(new QMenuBar(form->Widget())), m_ShortCutFilter(new ShortCutsFirst(*this, *m_Bar))
{
    qApp->installEventFilter(m_ShortCutFilter);
    form->AttachMenu(this, m_Bar);
}

TMainMenu::~TMainMenu()
{
    delete m_ShortCutFilter;
}

TMenuItem* TMainMenu::FindShortCut(const QKeySequence& keys) const
{
    return FindIn(*this, keys);
}

}  // namespace Windowing

/*
 * Wraps Qt menus and actions. An item made on the main menu adds a QMenu to the bar and uses that
 * menu's action. An item made on a menu item adds an action or a separator to that item's QMenu.
 * Reads and changes go through m_Action.
 */
#include "windowing/TMenuItem.h"

#include "windowing/TMainMenu.h"
#include "windowing/TextBytes.h"

#include <QMenu>
#include <QMenuBar>

namespace Windowing {

namespace {

constexpr char SeparatorCaption[] = "-";

}  // namespace

TMenuItem::TMenuItem(TMainMenu* menu, const std::string& caption)
    : TComponent(menu), m_Menu(menu->Bar()->addMenu(BytesToQString(caption))), m_Action(m_Menu->menuAction())
{
}

TMenuItem::TMenuItem(TMenuItem* menu, const std::string& caption, const std::string& shortCut)
    : TComponent(menu),
      m_Action(caption == SeparatorCaption ? menu->m_Menu->addSeparator() : menu->m_Menu->addAction(BytesToQString(caption)))
{
    // An empty shortcut string gives an empty sequence, which FindShortCut never matches.
    m_Action->setShortcut(QKeySequence::fromString(QString::fromLatin1(shortCut), QKeySequence::PortableText));
    QObject::connect(m_Action, &QAction::triggered, m_Action, [this] { UserChose(); });
}

std::string TMenuItem::Caption() const
{
    // A separator's action text is not read; the caption reads back as the text that makes a
    // separator.
    return m_Action->isSeparator() ? SeparatorCaption : QStringToBytes(m_Action->text());
}

QKeySequence TMenuItem::ShortCutKeys() const
{
    return m_Action->shortcut();
}

void TMenuItem::SetEnabled(bool enabled)
{
    m_Action->setEnabled(enabled);
}

bool TMenuItem::Enabled() const
{
    return m_Action->isEnabled();
}

void TMenuItem::Click()
{
    FireEvent(OnClick);
}

void TMenuItem::UserChose()
{
    FireUserEvent(OnClick);
}

}  // namespace Windowing

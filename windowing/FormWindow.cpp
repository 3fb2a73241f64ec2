/*
 * Hosts a form in a top-level widget. The client widget sits below an optional menu bar, and the
 * window is as tall as the client size plus the bar's height. SetClientSize records the size and
 * the fixed flag, and showEvent applies them again before centring. resizeEvent lays out the bar
 * and the client on every resize. Close, Enter and Escape go to the form, not to Qt.
 */
#include "windowing/FormWindow.h"

#include "windowing/TForm.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

namespace Windowing {

FormWindow::FormWindow(TForm& form) : m_Form(form), m_Client(new QWidget(this))
{
}

void FormWindow::SetMenuBar(QMenuBar* bar)
{
    m_MenuBar = bar;
}

int FormWindow::MenuBarHeight() const
{
    return m_MenuBar ? m_MenuBar->sizeHint().height() : 0;
}

void FormWindow::SetClientSize(int width, int height, bool fixed)
{
    m_ClientSize = QSize(width, height);
    m_Fixed = fixed;
    ApplyClientSize();
}

void FormWindow::ApplyClientSize()
{
    // For example, a 400×300 client under a 22-pixel menu bar gives a 400×322 window.
    const QSize windowSize(m_ClientSize.width(), m_ClientSize.height() + MenuBarHeight());
    if (m_Fixed) {
        setFixedSize(windowSize);
    } else {
        // setFixedSize pinned both the minimum and the maximum, so both are released before a
        // free-size resize.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(windowSize);
    }
    m_Client->setGeometry(0, MenuBarHeight(), m_ClientSize.width(), m_ClientSize.height());
}

void FormWindow::CentreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // A window larger than the screen keeps its title and menu on it.
    move(area.x() + std::max(0, (area.width() - width()) / 2), area.y() + std::max(0, (area.height() - height()) / 2));
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The form decides; it hides the window itself when it closes.
    event->ignore();
    m_Form.UserClosed();
}

void FormWindow::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is ignored so that the keypad's Enter counts as plain. Shift+Enter or
    // Ctrl+Escape go to QWidget instead.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        m_Form.UserPressedEnter();
    } else if (plain && event->key() == Qt::Key_Escape) {
        m_Form.UserPressedEscape();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void FormWindow::showEvent(QShowEvent* event)
{
    // Applies the size with the bar's current height before centring, because centring uses the
    // window's final size.
    ApplyClientSize();
    CentreOnScreen();
    QWidget::showEvent(event);
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    const int menuHeight = MenuBarHeight();
    if (m_MenuBar)
        m_MenuBar->setGeometry(0, 0, width(), menuHeight);
    // The client takes everything below the bar, so resizing a free window resizes the client as
    // well.
    m_Client->setGeometry(0, menuHeight, width(), height() - menuHeight);
    QWidget::resizeEvent(event);
}

}  // namespace Windowing

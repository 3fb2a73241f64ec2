/*
 * Wraps one Qt widget as a component: the control keeps it for its whole life and passes position,
 * size, enabled and visible changes to it. Each of these setters ends with StateChanged, so
 * derived controls can react to the new state.
 */
#include "windowing/TControl.h"

#include <QWidget>

namespace Windowing {

TControl::TControl(TComponent* owner, QWidget* widget)
    : TComponent(owner), m_Widget(widget), m_EventContext(new QObject)
{
    // A child widget shows with its window; a top-level window stays hidden
    // until it is shown on purpose.
    if (m_Widget->parentWidget())
        m_Widget->show();
}

TControl::~TControl()
{
    // Deleting the event context first drops every signal connection it receives, so signals
    // emitted while children and the widget are torn down reach no handler.
    delete m_EventContext;
    // Child controls go before the widget, so each deletes its own widget before Qt would delete
    // it along with its parent.
    DestroyComponents();
    delete m_Widget;
}

QWidget* TControl::ClientOf(TControl* parent)
{
    // A control without a parent gets a widget with no Qt parent, that is, a window.
    return parent ? parent->ClientWidget() : nullptr;
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    m_Widget->setGeometry(left, top, width, height);
    StateChanged();
}

int TControl::Left() const { return m_Widget->x(); }
int TControl::Top() const { return m_Widget->y(); }
int TControl::Width() const { return m_Widget->width(); }
int TControl::Height() const { return m_Widget->height(); }

void TControl::SetEnabled(bool enabled)
{
    // The flag keeps what was asked for, apart from Qt's isEnabled, which also turns false while
    // an ancestor is disabled.
    m_Enabled = enabled;
    m_Widget->setEnabled(enabled);
    StateChanged();
}

void TControl::SetVisible(bool visible)
{
    m_Visible = visible;
    m_Widget->setVisible(visible);
    StateChanged();
}

}  // namespace Windowing

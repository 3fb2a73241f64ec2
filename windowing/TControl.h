#pragma once

#include "windowing/TComponent.h"

class QObject;
class QWidget;

namespace Windowing {

// A visible control: a Qt widget placed in its parent's client area in
// pixels. The control owns its widget and deletes it after its children.
class TControl : public TComponent {
public:
    ~TControl() override;

    void SetBounds(int left, int top, int width, int height);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetEnabled(bool enabled);
    bool Enabled() const { return m_Enabled; }
    void SetVisible(bool visible);
    bool Visible() const { return m_Visible; }

    // The widget, for the layer itself and for tests that drive Qt directly;
    // it shows every change made through the control so far.
    QWidget* Widget() const
    {
        SyncWidget();
        return m_Widget;
    }
    // The widget as the Qt class the control made it with.
    template <class QtWidget>
    QtWidget& WidgetAs() const
    {
        return static_cast<QtWidget&>(*Widget());
    }
    // Where the widgets of child controls go.
    virtual QWidget* ClientWidget() const { return m_Widget; }

protected:
    // `widget` is created by the derived class inside ClientOf(parent).
    TControl(TComponent* owner, QWidget* widget);
    static QWidget* ClientOf(TControl* parent);
    // The receiver of the control's Qt signal connections. It goes first
    // when the control is destroyed, so no signal that the destruction
    // causes reaches a handler.
    QObject* EventContext() const { return m_EventContext; }
    // Called after SetBounds, SetEnabled and SetVisible.
    virtual void StateChanged() {}
    // Hands the widget what the control still holds back.
    virtual void SyncWidget() const {}

private:
    QWidget* m_Widget;
    QObject* m_EventContext;
    bool m_Enabled = true;
    bool m_Visible = true;
};

}  // namespace Windowing

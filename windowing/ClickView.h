#pragma once

#include <QFocusEvent>
#include <QMouseEvent>

#include <functional>

namespace Windowing {

// A Qt item view (list or tree) clicked the way the layer's list box and
// tree view are: only the left button acts, a modifier key changes nothing,
// a press on empty space keeps the selection, and every release reports a
// click, with the item under the mouse or nullptr.
template <class View, class Item>
class ClickView : public View {
public:
    using View::View;

    std::function<void(Item* item)> clicked;

    // What the Tab key bringing the focus in does: with no current item, the
    // first one becomes current, still unselected.
    void TakeFocusByTab()
    {
        QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
        this->focusInEvent(&event);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && this->itemAt(event->position().toPoint())) {
            QMouseEvent plain = Plain(*event);
            View::mousePressEvent(&plain);
        } else {
            this->setFocus(Qt::MouseFocusReason);
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QMouseEvent plain = Plain(*event);
        View::mouseReleaseEvent(&plain);
        if (event->button() == Qt::LeftButton && clicked)
            clicked(this->itemAt(event->position().toPoint()));
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (this->itemAt(event->position().toPoint())) {
            QMouseEvent plain = Plain(*event);
            View::mouseMoveEvent(&plain);
        }
    }

private:
    static QMouseEvent Plain(const QMouseEvent& event)
    {
        return QMouseEvent(event.type(), event.position(), event.scenePosition(), event.globalPosition(),
                           event.button(), event.buttons(), Qt::NoModifier, event.pointingDevice());
    }
};

}  // namespace Windowing

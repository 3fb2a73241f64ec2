/*
 * Draws the decorative bevel shapes with a private Qt widget that lets mouse events pass through
 * to what lies beneath. TBevel builds that widget inside its parent's client area, hands it to
 * TControl and forwards the shape to it. On each repaint, a dark line paired with a light one
 * gives the lowered look.
 */
#include "windowing/TBevel.h"

#include <QPainter>
#include <QWidget>

namespace Windowing {

namespace {

class BevelWidget : public QWidget {
public:
    explicit BevelWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

    void SetShape(TBevelShape shape)
    {
        m_Shape = shape;
        // update() only schedules a repaint, so the new shape shows on the next paint.
        update();
    }
    TBevelShape Shape() const { return m_Shape; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor dark = palette().color(QPalette::Dark);
        const QColor light = palette().color(QPalette::Light);
        // The last pixel column and row: a bevel 100 wide gives right = 99.
        const int right = width() - 1;
        const int bottom = height() - 1;
        switch (m_Shape) {
        case bsBox:
            Sunken(painter, dark, light, QRect(0, 0, width(), height()));
            break;
        case bsFrame:
            painter.setPen(dark);
            // With a one-pixel pen, drawRect covers one pixel more than its width. In a 100-wide
            // bevel the dark outline spans columns 0 to 98 and the light one, shifted by one,
            // spans 1 to 99.
            painter.drawRect(0, 0, width() - 2, height() - 2);
            painter.setPen(light);
            painter.drawRect(1, 1, width() - 2, height() - 2);
            break;
        case bsTopLine:
            Line(painter, dark, light, QLine(0, 0, right, 0), QPoint(0, 1));
            break;
        case bsBottomLine:
            // The dark line sits one row above the last, so its light partner lands on the last
            // row.
            Line(painter, dark, light, QLine(0, bottom - 1, right, bottom - 1), QPoint(0, 1));
            break;
        case bsLeftLine:
            Line(painter, dark, light, QLine(0, 0, 0, bottom), QPoint(1, 0));
            break;
        case bsRightLine:
            // The same as the bottom line, turned: dark in the next-to-last column, light in the
            // last.
            Line(painter, dark, light, QLine(right - 1, 0, right - 1, bottom), QPoint(1, 0));
            break;
        }
    }

private:
    // Dark top and left edges and light bottom and right ones make the box look sunken. For
    // QRect(0, 0, w, h), bottomRight is (w-1, h-1).
    static void Sunken(QPainter& painter, const QColor& dark, const QColor& light, const QRect& area)
    {
        painter.setPen(dark);
        painter.drawLine(area.topLeft(), area.topRight());
        painter.drawLine(area.topLeft(), area.bottomLeft());
        painter.setPen(light);
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        painter.drawLine(area.topRight(), area.bottomRight());
    }
    // The light copy is the dark line moved by step, one pixel down for horizontal lines or right
    // for vertical ones.
    static void Line(QPainter& painter, const QColor& dark, const QColor& light, const QLine& line, const QPoint& step)
    {
        painter.setPen(dark);
        painter.drawLine(line);
        painter.setPen(light);
        painter.drawLine(line.translated(step));
    }

    TBevelShape m_Shape = bsBox;
};

}  // namespace

TBevel::TBevel(TControl* parent) : TControl(parent, new BevelWidget(ClientOf(parent)))
{
}

void TBevel::SetShape(TBevelShape shape)
{
    // The cast relies on the constructor, which always hands TControl a BevelWidget.
    static_cast<BevelWidget*>(Widget())->SetShape(shape);
}

TBevelShape TBevel::Shape() const
{
    return static_cast<const BevelWidget*>(Widget())->Shape();
}

}  // namespace Windowing

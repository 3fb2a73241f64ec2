/*
 * Shows a TBitmap in a QLabel subclass. The bitmap is given ShowBitmap to call, which replaces the
 * label's pixmap with the bitmap's image. A left click released over the label runs UserClicked.
 */
#include "windowing/TImage.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include <functional>

namespace Windowing {

namespace {

class ImageWidget : public QLabel {
public:
    explicit ImageWidget(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }

    std::function<void()> clicked;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Only a release inside the label counts, so pressing and dragging out clicks nothing; an
        // empty clicked is skipped.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked)
            clicked();
    }
};

}  // namespace

TImage::TImage(TControl* parent) : TControl(parent, new ImageWidget(ClientOf(parent))), m_Bitmap([this] { ShowBitmap(); })
{
    // Set after construction because the widget must exist before the callback can point back at
    // the control.
    WidgetAs<ImageWidget>().clicked = [this] { UserClicked(); };
}

void TImage::ShowBitmap()
{
    WidgetAs<QLabel>().setPixmap(QPixmap::fromImage(m_Bitmap.Image()));
}

void TImage::UserClicked()
{
    FireUserEvent(OnClick);
}

}  // namespace Windowing

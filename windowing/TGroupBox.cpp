#include "windowing/TGroupBox.h"

#include "windowing/TextBytes.h"

#include <QGroupBox>

namespace Windowing {

namespace {

// The caption sits on the frame's top line, and the frame starts half a line
// down, so children placed 16 pixels down are inside it. (Fusion puts the
// caption above the frame, which then cuts through those children.)
const char* const CaptionOnFrameLine =
    "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
    "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px; padding: 0 1px; }";

}  // namespace

TGroupBox::TGroupBox(TControl* parent) : TControl(parent, new QGroupBox(ClientOf(parent)))
{
    Widget()->setStyleSheet(CaptionOnFrameLine);
}

void TGroupBox::SetCaption(const std::string& caption)
{
    WidgetAs<QGroupBox>().setTitle(BytesToQString(caption));
}

std::string TGroupBox::Caption() const
{
    return QStringToBytes(WidgetAs<QGroupBox>().title());
}

}  // namespace Windowing

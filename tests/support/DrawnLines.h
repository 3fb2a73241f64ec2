#pragma once

#include "windowing/TLabel.h"
#include "windowing/TextBytes.h"

#include <QFontMetrics>
#include <QRect>
#include <QWidget>

#include <string>

namespace TestSupport {

// Whether `lines` (parted by line feeds), laid out as Qt draws them from the
// top left of the label's contents, end inside its contents.
inline bool DrawnWhole(const Windowing::TLabel& label, const std::string& lines)
{
    const QWidget& widget = *label.Widget();
    const QRect contents = widget.contentsRect();
    const QRect drawn = widget.fontMetrics().boundingRect(contents, Qt::AlignLeft | Qt::AlignTop,
                                                          Windowing::BytesToQString(lines));
    return drawn.bottom() <= contents.bottom();
}

}  // namespace TestSupport

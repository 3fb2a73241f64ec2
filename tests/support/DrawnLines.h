#pragma once

#include "windowing/TLabel.h"
#include "windowing/TextBytes.h"

#include <QFontMetrics>
#include <QRect>
#include <QWidget>

#include <sstream>
#include <string>
#include <vector>

namespace TestSupport {

// Where Qt draws `lines` (parted by line feeds, tabs expanded) from the top
// left of the label's contents.
inline QRect DrawnRect(const Windowing::TLabel& label, const std::string& lines)
{
    const QWidget& widget = *label.Widget();
    return widget.fontMetrics().boundingRect(widget.contentsRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs,
                                             Windowing::BytesToQString(lines));
}

// Whether `lines`, drawn so, end inside the label's contents.
inline bool DrawnWhole(const Windowing::TLabel& label, const std::string& lines)
{
    return DrawnRect(label, lines).bottom() <= label.Widget()->contentsRect().bottom();
}

// The lines of a shown text, parted by line feeds.
inline std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace TestSupport

/*
 * Converts a TColor to a QColor and back through red, green and blue, using toRgb first for other
 * colour specs.
 */
#include "windowing/ColorValue.h"

#include <QColor>

namespace Windowing {

QColor ToQColor(TColor color)
{
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

TColor FromQColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return RGBColor(rgb.red(), rgb.green(), rgb.blue());
}

}  // namespace Windowing

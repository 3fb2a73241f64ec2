/*
 * Draws directly on the bitmap's image pixel by pixel, then calls the change callback so the owner
 * learns of it.
 */
#include "windowing/TCanvas.h"

#include <QImage>

#include <algorithm>

namespace Windowing {

namespace {

QRgb Pixel(TColor color)
{
    return qRgb(RedOf(color), GreenOf(color), BlueOf(color));
}

}  // namespace

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const QRgb brush = Pixel(Brush.Color);
    const QRgb pen = Pixel(Pen.Color);
    // Clipped to the image. In Rectangle(0, 0, 3, 3) only (1, 1) gets the brush, the other eight
    // pixels the pen.
    for (int y = std::max(y1, 0); y < std::min(y2, m_Image.height()); ++y) {
        for (int x = std::max(x1, 0); x < std::min(x2, m_Image.width()); ++x) {
            const bool ring = x == x1 || x == x2 - 1 || y == y1 || y == y2 - 1;
            m_Image.setPixel(x, y, ring ? pen : brush);
        }
    }
    m_Changed();
}

}  // namespace Windowing

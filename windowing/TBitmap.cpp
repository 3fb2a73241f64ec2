/*
 * Keeps the bitmap's pixels in a QImage that its TCanvas draws on in place; each resize and each
 * drawing goes through Changed, which calls the owner's callback when one was given.
 */
#include "windowing/TBitmap.h"

#include <QPainter>

#include <algorithm>

namespace Windowing {

TBitmap::TBitmap(std::function<void()> changed)
    : m_Image(0, 0, QImage::Format_RGB32), m_Changed(std::move(changed)), m_Canvas(m_Image, [this] { Changed(); })
{
}

void TBitmap::SetSize(int width, int height)
{
    m_Width = std::max(width, 0);
    m_Height = std::max(height, 0);
    QImage resized(m_Width, m_Height, QImage::Format_RGB32);
    resized.fill(Qt::white);
    // A 0-sided image is null, so old pixels are copied to the top-left only when both images
    // exist; shrinking crops them.
    if (!m_Image.isNull() && !resized.isNull())
        QPainter(&resized).drawImage(0, 0, m_Image);
    m_Image = resized;
    Changed();
}

TColor TBitmap::Pixel(int x, int y) const
{
    // Any point outside the picture answers clBlack.
    if (!m_Image.valid(x, y))
        return clBlack;
    const QRgb pixel = m_Image.pixel(x, y);
    return RGBColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

void TBitmap::Changed()
{
    if (m_Changed)
        m_Changed();
}

}  // namespace Windowing

#pragma once

#include "windowing/TCanvas.h"
#include "windowing/Types.h"

#include <QImage>

#include <functional>

namespace Windowing {

enum TPixelFormat { pf32bit };

// A picture of 32-bit pixels with a canvas to draw on.
class TBitmap {
public:
    explicit TBitmap(std::function<void()> changed = {});
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    // Pixels that a new size adds are white. The size is kept as set, also
    // while one side is 0 and the picture has no pixels.
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, m_Height); }
    void SetHeight(int height) { SetSize(m_Width, height); }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // Every bitmap has 32-bit pixels; the format is accepted for completeness.
    void SetPixelFormat(TPixelFormat) {}
    TCanvas& Canvas() { return m_Canvas; }
    TColor Pixel(int x, int y) const;
    const QImage& Image() const { return m_Image; }

private:
    void Changed();

    int m_Width = 0;
    int m_Height = 0;
    QImage m_Image;
    std::function<void()> m_Changed;
    TCanvas m_Canvas;
};

}  // namespace Windowing

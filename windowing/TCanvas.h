#pragma once

#include "windowing/Types.h"

#include <functional>

class QImage;

namespace Windowing {

struct TBrush {
    TColor Color = clWhite;
};

struct TPen {
    TColor Color = clBlack;
};

// Draws on a bitmap's pixels.
class TCanvas {
public:
    TCanvas(QImage& image, std::function<void()> changed) : m_Image(image), m_Changed(std::move(changed)) {}

    TBrush Brush;
    TPen Pen;

    // Fills the pixels from (x1, y1) up to but not including (x2, y2) with
    // the brush and draws their outermost one-pixel ring with the pen.
    void Rectangle(int x1, int y1, int x2, int y2);

private:
    QImage& m_Image;
    std::function<void()> m_Changed;
};

}  // namespace Windowing

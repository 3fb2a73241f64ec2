#pragma once

#include "windowing/Types.h"

class QColor;

namespace Windowing {

QColor ToQColor(TColor color);
// The colour's red, green and blue; no alpha.
TColor FromQColor(const QColor& color);

}  // namespace Windowing

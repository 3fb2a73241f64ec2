#pragma once

#include <cstdint>

namespace Basic {

// Conversions from double that are defined for every value.

// Rounded to single precision as the hardware rounds; values beyond its
// range become the largest float or an infinity, as IEEE 754 gives them.
float NarrowToFloat(double value);
// The low 32 bits of the value truncated toward zero; 0 for NaN and the
// infinities.
std::uint32_t TruncatedLow32Bits(double value);

}  // namespace Basic

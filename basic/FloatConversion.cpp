#include "basic/FloatConversion.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace Basic {

float NarrowToFloat(double value)
{
    if (std::isnan(value) || std::fabs(value) <= FLT_MAX)
        return static_cast<float>(value);
    // Halfway between the largest float and the next power of two rounds up.
    const double roundsToInfinity = std::ldexp(2.0 - std::ldexp(1.0, -24), FLT_MAX_EXP - 1);
    const float magnitude = std::fabs(value) < roundsToInfinity ? FLT_MAX : std::numeric_limits<float>::infinity();
    return std::signbit(value) ? -magnitude : magnitude;
}

std::uint32_t TruncatedLow32Bits(double value)
{
    if (!std::isfinite(value))
        return 0;
    constexpr double TwoTo32 = 4294967296.0;
    // fmod is exact, so the remainder is the truncated value modulo 2^32.
    double low = std::fmod(std::trunc(value), TwoTo32);
    if (low < 0)
        low += TwoTo32;
    return static_cast<std::uint32_t>(low);
}

}  // namespace Basic

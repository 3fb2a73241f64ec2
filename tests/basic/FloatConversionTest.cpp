/*
 * Checks two conversions from double: TruncatedLow32Bits truncates toward zero and keeps the low
 * 32 bits of the result in two's complement, giving 0 for NaN and infinities, while NarrowToFloat
 * rounds values in range, overflows to signed infinity and keeps NaN.
 */
#include "basic/FloatConversion.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

using Basic::NarrowToFloat;
using Basic::TruncatedLow32Bits;

TEST(TruncatedLow32Bits, KeepsTheLow32BitsOfTheTruncatedValue)
{
    const double infinity = std::numeric_limits<double>::infinity();
    // For example, -2.5 truncates to -2, whose low 32 bits are 0xFFFFFFFE, and DBL_MAX is a whole
    // multiple of 2^971, so its low 32 bits are zero.
    const struct {
        double value;
        std::uint32_t bits;
    } cases[] = {
        {0.0, 0},
        {2303.99994, 2303},
        {-0.99, 0},
        {-1.0, 0xFFFFFFFFu},
        {-2.5, 0xFFFFFFFEu},
        {4294967295.9, 0xFFFFFFFFu},
        {4294967296.0, 0},
        {4294967297.5, 1},
        {std::ldexp(1.0, 70) + std::ldexp(1.0, 20), 1u << 20},
        {-std::ldexp(1.0, 70) - 3.0 * std::ldexp(1.0, 20), 0u - (3u << 20)},
        {DBL_MAX, 0},
        {std::nan(""), 0},
        {infinity, 0},
        {-infinity, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TruncatedLow32Bits(c.value), c.bits) << c.value;
}

TEST(NarrowToFloat, RoundsInRangeAndSaturatesOrOverflowsBeyond)
{
    EXPECT_EQ(NarrowToFloat(0.1), 0.1f);
    EXPECT_EQ(NarrowToFloat(1e39), std::numeric_limits<float>::infinity());
    EXPECT_EQ(NarrowToFloat(-1e39), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(NarrowToFloat(static_cast<double>(FLT_MAX) * (1 + 1e-9)), FLT_MAX);
    EXPECT_TRUE(std::isnan(NarrowToFloat(std::nan(""))));
}

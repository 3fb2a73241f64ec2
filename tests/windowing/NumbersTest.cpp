// The number helpers beside the layer: exact, locale-free rules.
#include "windowing/Exception.h"
#include "windowing/Numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

using namespace Windowing;

namespace {

TEST(Numbers, StrToIntTakesOnlyAWholeDecimalIntegerIn32Bits)
{
    const struct {
        const char* text;
        std::int32_t value;
    } valid[] = {{"12", 12}, {" 12", 12}, {"+5", 5}, {"-7", -7}, {"007", 7}, {"-2147483648", INT32_MIN},
                 {"2147483647", INT32_MAX}};
    for (const auto& c : valid)
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;

    // Each rejected text throws with itself quoted: a trailing space, a sign alone or doubled, hex
    // prefixes, a point, an exponent, and values one past either 32-bit limit.
    for (const char* text : {"", " ", "-", "+", "+-5", "12 ", "1e3", "$1F", "0x1F", "abc", "2147483648",
                             "-2147483649", "1.5", "99999999999999999999"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(Numbers, TheIntegerRuleReadsLeadingDigitsWithWrapAround)
{
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"150", 150},         {"12abc", 12},       {"abc", 0},         {"7.9", 7},
        {"  -5", -5},         {"\t+8x", 8},        {"-", 0},           {"", 0},
        {"--5", 0},           {"4294967295", -1},  {"4294967296", 0},  {"2147483648", INT32_MIN},
        {"-2147483648", INT32_MIN}, {"99999999999", 1215752191}, {"1 2", 1},
    };
    // TextToInt never throws: after leading whitespace and one optional sign it reads digits up to
    // the first other character and keeps the value modulo 2^32, so 99999999999 − 23·4294967296
    // gives 1215752191 and 4294967295 gives -1.
    for (const auto& c : cases)
        EXPECT_EQ(TextToInt(c.text), c.value) << c.text;
}

TEST(Numbers, TheRealRuleReadsTheLeadingDecimalNumber)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1.5x", 1.5}, {"1,5", 1.0},  {"abc", 0.0},   {".5", 0.5},   {"5.", 5.0},      {" -2.25", -2.25},
        {"1e3", 1e3},  {"1e", 1.0},   {"1e+", 1.0},   {"2E-2", 0.02}, {".", 0.0},      {"0x1A", 0.0},
        {"inf", 0.0},  {"nan", 0.0},  {"+.25", 0.25}, {"", 0.0},     {"0.1", 0.1},
    };
    // An exponent counts only when digits follow it, a comma ends the number, and hex, inf and nan
    // read as nothing and give 0.
    for (const auto& c : cases)
        EXPECT_EQ(TextToReal(c.text), c.value) << c.text;
    // Overflow gives infinity and underflow gives zero, not an error.
    EXPECT_EQ(TextToReal("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(TextToReal("1e-400"), 0.0);
}

TEST(Numbers, NarrowingToFloatRoundsLikeTheHardware)
{
    // A double barely above FLT_MAX rounds back to FLT_MAX under round-to-nearest, while 1e39 lies
    // far enough past it to become infinity.
    const double justAboveMax = static_cast<double>(FLT_MAX) * (1 + 1e-9);
    EXPECT_EQ(NarrowToFloat(justAboveMax), FLT_MAX);
    EXPECT_EQ(NarrowToFloat(1e39), std::numeric_limits<float>::infinity());
    EXPECT_EQ(NarrowToFloat(-1e39), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(NarrowToFloat(0.1), 0.1f);
    EXPECT_TRUE(std::isnan(NarrowToFloat(std::nan(""))));
    EXPECT_EQ(TextToFloat("1e39"), std::numeric_limits<float>::infinity());
}

// The test runs with LC_ALL=C.UTF-8, which Qt takes over at start-up.
TEST(Numbers, TheApplicationKeepsNumbersInTheCLocale)
{
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

TEST(Numbers, TwoDecimalsMatchTheCLibrary)
{
    // Values such as 2.675 and 1.005 are stored just below the halfway point, and 0.1f*100.0f is a
    // float product, so matching snprintf checks rounding of the exact binary value; 400 chars
    // hold FLT_MAX's 39 digits.
    const double values[] = {10.9, 0.1f * 100.0f, 0.125, 0.375, 2.675, 1.005, -0.0, -1.5, 1e20, 4294967295.0,
                             1e-7, 123456.785, static_cast<double>(FLT_MAX)};
    for (double value : values) {
        char expected[400];
        std::snprintf(expected, sizeof expected, "%.2f", value);
        EXPECT_EQ(FormatFixed2(value), expected) << value;
    }
    // A literal result, so the check does not rest on snprintf alone.
    EXPECT_EQ(FormatFixed2(10.9), "10.90");
}

TEST(Numbers, DecimalTexts)
{
    EXPECT_EQ(IntToStr(-1), "-1");
    EXPECT_EQ(UIntToStr(4294967295u), "4294967295");
}

}  // namespace

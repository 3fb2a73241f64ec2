/*
 * Converts between numbers and text the same way whatever the locale. StrToInt is strict and
 * throws. TextToInt and TextToReal read a leading number and give 0 when there is none. TextToReal
 * first measures the decimal number with DecimalNumberLength, then hands only that substring to
 * strtod_l under a C numeric locale, so hexadecimal, inf and nan are never read. Output goes
 * through to_string and to_chars, which ignore the locale.
 */
#include "windowing/Numbers.h"

#include "windowing/Exception.h"

#include "basic/FloatConversion.h"

#include <charconv>
#include <cstdlib>
#include <locale.h>

namespace Windowing {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The white space that the C library's number conversions skip.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::size_t SkipSpace(const std::string& text, std::size_t at)
{
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    return at;
}

std::size_t SkipDigits(const std::string& text, std::size_t at)
{
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at;
}

// Length of the decimal number at `start` (sign, digits, fraction, exponent), 0 if none.
std::size_t DecimalNumberLength(const std::string& text, std::size_t start)
{
    std::size_t at = start;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    const std::size_t integerEnd = SkipDigits(text, at);
    std::size_t end = integerEnd;
    bool hasDigits = integerEnd > at;
    // The digits may be on either side of the point: "5." and ".5" count, but "." or "-." alone
    // does not.
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        hasDigits = hasDigits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!hasDigits)
        return 0;
    // An exponent counts only when digits follow it. "1e" and "1e+" measure 1, and "-1.5e3x"
    // measures 6.
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const std::size_t exponentEnd = SkipDigits(text, exponent);
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    return end - start;
}

locale_t CLocale()
{
    // The C numeric locale is created once, on first use, and shared by every later call.
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
    return c;
}

}  // namespace

std::int32_t StrToInt(const std::string& text)
{
    const char* const end = text.data() + text.size();
    const char* at = text.data();
    // Only blanks and tabs are skipped here; a newline or other white space makes the text
    // invalid.
    while (at != end && (*at == ' ' || *at == '\t'))
        ++at;
    // from_chars takes a minus sign itself, but no plus sign.
    if (at != end && *at == '+' && (at + 1 == end || at[1] != '-'))
        ++at;
    std::int32_t value = 0;
    // from_chars reports invalid_argument for empty text or no digits, and result_out_of_range
    // beyond 32 bits. Trailing characters leave stop short of end.
    const auto [stop, error] = std::from_chars(at, end, value);
    if (error != std::errc() || stop != end)
        throw EConvertError("'" + text + "' is not a valid integer value");
    return value;
}

std::string IntToStr(std::int64_t value)
{
    return std::to_string(value);
}

std::string UIntToStr(std::uint32_t value)
{
    return std::to_string(value);
}

std::string FormatFixed2(double value)
{
    // The largest double in fixed notation has 309 integer digits, so with sign, point and two
    // decimals it fits.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

std::int32_t TextToInt(const std::string& text)
{
    std::size_t at = SkipSpace(text, 0);
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    std::uint32_t value = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at)
        value = value * 10u + static_cast<std::uint32_t>(text[at] - '0');
    if (negative)
        value = 0u - value;
    return static_cast<std::int32_t>(value);
}

double TextToReal(const std::string& text)
{
    const std::size_t start = SkipSpace(text, 0);
    const std::size_t length = DecimalNumberLength(text, start);
    if (length == 0)
        return 0.0;
    // The copy ends at the measured number, so strtod_l cannot read past what DecimalNumberLength
    // accepted.
    const std::string number = text.substr(start, length);
    return strtod_l(number.c_str(), nullptr, CLocale());
}

float TextToFloat(const std::string& text)
{
    return NarrowToFloat(TextToReal(text));
}

float NarrowToFloat(double value)
{
    return Basic::NarrowToFloat(value);
}

}  // namespace Windowing

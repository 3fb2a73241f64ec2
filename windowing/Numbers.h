#pragma once

#include <cstdint>
#include <string>

namespace Windowing {

// Number conversions that never depend on the user's locale.

// Optional leading blanks, an optional sign, decimal digits, and nothing after
// them, within 32 bits; anything else throws EConvertError with the message
// "'<text>' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);
std::string IntToStr(std::int64_t value);
std::string UIntToStr(std::uint32_t value);
// The value with two decimals, as "%.2f" prints it in the C locale.
std::string FormatFixed2(double value);

// The integer rule of the editors' number fields: leading white space, an
// optional sign, then the decimal digits up to the first other character,
// accumulated modulo 2^32; 0 when there are no digits.
std::int32_t TextToInt(const std::string& text);
// The leading decimal number (digits, an optional fraction, an optional
// exponent) after leading white space, with "." as the decimal point; 0 when
// the text does not start with one. Hexadecimal, "inf" and "nan" give 0.
double TextToReal(const std::string& text);
// TextToReal narrowed to single precision; values beyond its range round to
// the largest float or to infinity, as the hardware would.
float TextToFloat(const std::string& text);
float NarrowToFloat(double value);

}  // namespace Windowing

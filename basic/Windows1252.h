#pragma once

#include <array>
#include <optional>

namespace Basic {

// The programs' texts are bytes of Windows-1252. Its five unassigned bytes
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the
// same number, so every byte has a character and back.
namespace Windows1252 {

// The characters of bytes 0x80 to 0x9F; every other byte is its own code.
inline constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
inline constexpr unsigned char FirstHighByte = 0x80;
inline constexpr unsigned char LastHighByte = 0x9F;

constexpr bool IsHighControlByte(unsigned char byte) { return byte >= FirstHighByte && byte <= LastHighByte; }

constexpr char32_t CharacterOf(unsigned char byte)
{
    return IsHighControlByte(byte) ? HighControlRange[byte - FirstHighByte] : char32_t(byte);
}

// Nothing when no byte stands for the character.
std::optional<char> ByteOf(char32_t character);

}  // namespace Windows1252

}  // namespace Basic

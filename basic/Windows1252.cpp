/*
 * ByteOf reverses CharacterOf: the 32-entry table is searched first, then any other code up to
 * 0xFF outside 0x80–0x9F is its own byte.
 */
#include "basic/Windows1252.h"

namespace Basic::Windows1252 {

std::optional<char> ByteOf(char32_t character)
{
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == character)
            return static_cast<char>(FirstHighByte + i);
    }
    if (character <= 0xFF && !IsHighControlByte(static_cast<unsigned char>(character)))
        return static_cast<char>(character);
    return std::nullopt;
}

}  // namespace Basic::Windows1252

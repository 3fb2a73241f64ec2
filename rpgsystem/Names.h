#pragma once

namespace RpgSystem {

// Compares two texts byte by byte, mapping only the letters a to z to A to Z.
bool SameName(const char* a, const char* b);

// Copies `text` into a fixed field of `width` bytes: at most width - 1 text
// bytes, cut without a message, then zero bytes to the end of the field.
void CopyName(char* field, int width, const char* text);

template <int Width>
void CopyName(char (&field)[Width], const char* text)
{
    CopyName(field, Width, text);
}

}  // namespace RpgSystem

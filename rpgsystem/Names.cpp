/*
 * Compares names case-insensitively, for ASCII letters only, and copies text into fixed-width name
 * fields padded with zeros.
 */
#include "rpgsystem/Names.h"

#include <cstring>

namespace RpgSystem {

namespace {

unsigned char Upper(unsigned char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

}  // namespace

bool SameName(const char* a, const char* b)
{
    const auto* x = reinterpret_cast<const unsigned char*>(a);
    const auto* y = reinterpret_cast<const unsigned char*>(b);
    // The loop runs until both texts end. If one ends first, its 0 meets a nonzero byte and the
    // compare fails: "ab" matches "AB", but not "abc".
    for (; *x || *y; ++x, ++y)
        if (Upper(*x) != Upper(*y))
            return false;
    return true;
}

void CopyName(char* field, int width, const char* text)
{
    if (width <= 0)
        return;
    const std::size_t length = text ? strnlen(text, width - 1) : 0;
    std::memcpy(field, text ? text : "", length);
    std::memset(field + length, 0, width - length);
}

}  // namespace RpgSystem

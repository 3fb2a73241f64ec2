#pragma once

// Byte images of effect records, laid out by hand for each stored version,
// independent of the reader.

#include "support/ByteBuilder.h"

#include <cstdint>
#include <string>

namespace EffectImages {

using TestSupport::ByteBuilder;

struct StoredEffect {
    std::string name = "Spark";
    std::int32_t int7 = 1000;
    std::int32_t type = 2;
    std::int32_t alignment = 1;
    std::int32_t color = 3;
    std::string secondName = "Flash";
    std::string text = "Ember";
    std::string string = "burns";
};

// The effect record of `version` as stored: fields in stored order, with the
// value of each other field made from its position in memory (Ints1 81, 82,
// 83; Int9 16; Ints3 231 to 235, or the single 7 of versions 4 and 5).
inline ByteBuilder& AppendEffect(ByteBuilder& b, int version, const StoredEffect& effect)
{
    b.i32(version).name(effect.name);
    if (version >= 9)
        b.name(effect.secondName);
    b.i32(effect.type).i32(effect.alignment).i32(effect.color).i32(6);
    if (version >= 4)
        b.i32(81).i32(82).i32(83);
    if (version >= 5)
        b.i32(91).i32(92).i32(93);
    b.i32(10).i32(11);
    if (version >= 9)
        b.i32(12).i32(13).i32(effect.int7);
    b.i32(15);
    if (version >= 2)
        b.f32(0.25f);
    if (version >= 6)
        b.i32(231).i32(232).i32(233).i32(234).i32(235);
    else if (version >= 4)
        b.i32(7);
    if (version >= 3)
        b.i32(16);
    b.i32(17).i32(18).i32(19).name(effect.text);
    if (version >= 10)
        b.i32(24);
    if (version >= 7)
        b.i32(251).i32(252).i32(253).i32(254).i32(255).i32(256).str(effect.string);
    if (version >= 8)
        b.i32(22);
    if (version >= 11)
        b.i32(-7);
    return b;
}

}  // namespace EffectImages

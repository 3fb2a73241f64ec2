/*
 * Builds the stored byte images of item, family and shop records with ByteBuilder, so tests can
 * check readers against layouts written out field by field. AppendItem and AppendFamily take a
 * version and add or reshape fields by it, while AppendShop writes a single layout whose version
 * field is always 1. Each Stored struct supplies the field values, and its defaults give a full
 * record with no setup. FileOf puts finished bytes into a file in a fresh TempDir and opens it for
 * reading, so a reader can be run on exactly those bytes.
 */
#pragma once

// Byte images of the records of an item bundle, laid out by hand for each
// stored version, independent of the readers.

#include "basic/BinFile.h"

#include "support/ByteBuilder.h"
#include "support/TempFiles.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace ItemImages {

using TestSupport::ByteBuilder;

// One open file holding `bytes`.
struct FileOf {
    explicit FileOf(const std::string& bytes) : file(dir.Write("record.bin", bytes).c_str(), "rb") {}
    // Declared before `file` on purpose: members are built in declaration order, so the folder
    // exists when the constructor writes into it. They are destroyed in reverse, so the file is
    // closed before the folder is removed.
    TestSupport::TempDir dir;
    Basic::CBinFile file;
};

// Gives the float's bit pattern unchanged, so two floats compare by their exact bits: 1.5f gives
// 0x3FC00000.
inline std::uint32_t Bits(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

struct StoredRecepy {
    std::string first;  // stored as exactly 32 bytes
    std::string second;
};

struct StoredItem {
    std::string name = "Lantern";
    std::string secondName = "Glow";
    std::int32_t mainCategory = 13;
    std::int32_t subCategory = 1;
    std::uint16_t shorts[3] = {1, 2, 3};
    std::uint8_t bytes1[3] = {4, 5, 6};
    std::uint8_t bytes2[3] = {7, 8, 9};
    std::uint8_t level = 42;
    std::uint16_t int1Digits[3] = {1, 2, 3};  // the form of version 1 and below
    std::uint16_t int1Short = 60000;         // the form of version 2
    std::int32_t int1 = -5;
    float float1 = 1.5f;
    float float2 = -2.25f;
    std::int32_t int2 = 11;
    std::int32_t int3 = -12;
    std::uint8_t bytes3[3] = {13, 14, 15};
    std::uint16_t short1 = 1600;
    std::uint16_t short2 = 1700;
    std::int32_t pairs[3][2] = {{1, 2}, {3, 4}, {5, 6}};
    std::string text1 = "Wick";
    std::string text2 = "Oil";
    std::int32_t int4 = 77;
    // The first name fills its 32-byte field exactly, so no zero byte ends it. The second holds a
    // zero byte followed by more bytes, all padded to 32.
    std::vector<StoredRecepy> recepies1 = {{std::string(32, 'x'), std::string("ore\0junk", 8)}};
    std::vector<StoredRecepy> recepies2 = {{"a", "b"}, {"c", "d"}};
    std::string string1 = "first";
    std::string string2 = "second";
    std::int32_t int5 = 99;
};

// A count, then each recipe as two 32-byte fields, so each recipe adds 64 bytes: the two recipes
// of recepies2 add 4 + 128 = 132.
inline void AppendRecepies(ByteBuilder& b, const std::vector<StoredRecepy>& recepies)
{
    b.i32(static_cast<std::int32_t>(recepies.size()));
    for (const StoredRecepy& recepy : recepies)
        b.text(recepy.first, 32).text(recepy.second, 32);
}

// Each version adds or reshapes fields: secondName from 5, bytes2 from 4, int4 from 7, the recipe
// lists and string1 from 5, string2 from 6, int5 from 9. No field starts at 8, so version 8 writes
// the same bytes as 7.
inline ByteBuilder& AppendItem(ByteBuilder& b, int version, const StoredItem& item)
{
    b.i32(version).name(item.name);
    if (version >= 5)
        b.name(item.secondName);
    b.i32(item.mainCategory).i32(item.subCategory);
    b.u16(item.shorts[0]).u16(item.shorts[1]).u16(item.shorts[2]);
    b.u8s({item.bytes1[0], item.bytes1[1], item.bytes1[2]});
    if (version >= 4)
        b.u8s({item.bytes2[0], item.bytes2[1], item.bytes2[2]});
    b.u8(item.level);
    // int1 has three stored forms: three u16 below version 2, one u16 at 2, one i32 from 3.
    if (version >= 3)
        b.i32(item.int1);
    else if (version == 2)
        b.u16(item.int1Short);
    else
        b.u16(item.int1Digits[0]).u16(item.int1Digits[1]).u16(item.int1Digits[2]);
    b.f32(item.float1).f32(item.float2).i32(item.int2).i32(item.int3);
    b.u8s({item.bytes3[0], item.bytes3[1], item.bytes3[2]});
    b.u16(item.short1).u16(item.short2);
    // Written row by row, so the default pairs store 1, 2, 3, 4, 5, 6.
    for (const auto& pair : item.pairs)
        b.i32(pair[0]).i32(pair[1]);
    b.name(item.text1).name(item.text2);
    if (version >= 7)
        b.i32(item.int4);
    if (version >= 5) {
        AppendRecepies(b, item.recepies1);
        AppendRecepies(b, item.recepies2);
        b.str(item.string1);
    }
    if (version >= 6)
        b.str(item.string2);
    if (version >= 9)
        b.i32(item.int5);
    return b;
}

struct StoredFamily {
    std::string name = "Blades";
    std::int32_t ints1[3] = {1, 2, 3};
    std::int32_t ints2[3] = {4, 5, 6};
    float float1 = 2.5f;
    std::int32_t ints3[3] = {7, 8, 9};
    std::int32_t int1 = 1100;
    std::int32_t int2 = 1200;
    std::int32_t ints4[3] = {10, 11, 12};
    std::int32_t ints5[3] = {13, 14, 15};
    std::int32_t ints6[3] = {16, 17, 18};
    std::string string = "edged";
};

inline ByteBuilder& AppendInts(ByteBuilder& b, const std::int32_t (&values)[3])
{
    return b.i32(values[0]).i32(values[1]).i32(values[2]);
}

// Ints6 is stored before Ints5.
inline ByteBuilder& AppendFamily(ByteBuilder& b, int version, const StoredFamily& family)
{
    b.i32(version).name(family.name);
    AppendInts(b, family.ints1);
    AppendInts(b, family.ints2);
    b.f32(family.float1);
    AppendInts(b, family.ints3);
    b.i32(family.int1).i32(family.int2);
    AppendInts(b, family.ints4);
    AppendInts(b, family.ints6);
    AppendInts(b, family.ints5);
    // Nothing starts above version 2, so every version from 2 upward gives the same bytes.
    if (version >= 2)
        b.str(family.string);
    return b;
}

struct StoredShopItem {
    std::string name;
    std::int32_t count;
};

struct StoredShop {
    std::string name = "Smithy";
    std::int32_t int1 = 3;
    float float1 = 1.25f;
    float float2 = 0.5f;
    std::vector<StoredShopItem> items1 = {{"Nail", 2}, {"Hammer", 5}};
    std::vector<StoredShopItem> items2 = {{"Anvil", 100}};
    std::int32_t int2 = 8;
    std::int32_t int3 = 9;
    std::int32_t int4 = 10;
    std::int32_t int5 = 11;
    std::vector<std::vector<std::string>> craftRecepies = {{"a", "b", "c", "d", "e", "f"}};
    std::int32_t int6 = 12;
    float float3 = 2.75f;
    std::int32_t int7 = 13;
    std::string string = "open";
};

inline void AppendShopItems(ByteBuilder& b, const std::vector<StoredShopItem>& items)
{
    b.i32(static_cast<std::int32_t>(items.size()));
    for (const StoredShopItem& item : items)
        b.name(item.name).i32(item.count);
}

// Ints1 holds 1 to 32.
inline ByteBuilder& AppendShop(ByteBuilder& b, const StoredShop& shop)
{
    // The stored order is not the struct's order: float1 and float2 come before int1, and further
    // on int7 comes before float3 and int6.
    b.i32(1).name(shop.name).f32(shop.float1).f32(shop.float2).i32(shop.int1).i32(shop.int2);
    for (int i = 1; i <= 32; ++i)
        b.i32(i);
    b.i32(shop.int3).i32(shop.int4).i32(shop.int5).i32(shop.int7).f32(shop.float3).i32(shop.int6);
    AppendShopItems(b, shop.items1);
    AppendShopItems(b, shop.items2);
    // Only the number of recipes is stored, and each recipe's names follow with no length of their
    // own. The default single recipe of six names adds 4 + 6 × 32 = 196 bytes.
    b.i32(static_cast<std::int32_t>(shop.craftRecepies.size()));
    for (const auto& names : shop.craftRecepies)
        for (const std::string& name : names)
            b.name(name);
    return b.str(shop.string);
}

}  // namespace ItemImages

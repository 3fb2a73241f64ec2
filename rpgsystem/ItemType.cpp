/*
 * Reads one item record whose layout depends on a leading version number. Fields added later are
 * read only from files that new; otherwise they keep Reset's values or copies of older fields.
 * Int1 changed its encoding twice, and weapons from old versions have Float1, Float2 and Short2
 * rescaled after reading. A fresh object is filled and moved in only when the file has not failed.
 */
#include "rpgsystem/ItemType.h"

#include <cstring>
#include <utility>

namespace RpgSystem {

using Basic::CBinFile;

namespace {

// Int1 was three uint16 digits a, b, c (a * 100 + b * 10 + c), then one uint16.
constexpr int FirstVersionWithShortInt1 = 2;
// Version 1 stores three digits, version 2 one uint16, and version 3 onward an int32.
constexpr int FirstVersionWithInt32Int1 = 3;
constexpr int FirstVersionWithBytes2 = 4;
constexpr int FirstVersionWithSecondName = 5;
// From version 5 a record carries the second name, both recipe lists and String1.
constexpr int FirstVersionWithRecepies = 5;
constexpr int FirstVersionWithString1 = 5;
constexpr int FirstVersionWithString2 = 6;
constexpr int FirstVersionWithInt4 = 7;
constexpr int FirstVersionWithInt5 = 9;
// Older weapons stored Float1 and Float2 on a larger scale, and Short2 on a
// scale that a factor 0.7 brings to the current one.
constexpr int LastVersionWithOldWeaponFloats = 7;
// Short2 is rescaled for two more versions than the floats, so versions 8 and 9 convert only
// Short2.
constexpr int LastVersionWithOldWeaponShort2 = 9;

constexpr float OldWeaponFloatFactor = 0.75f;
constexpr float OldWeaponShort2Factor = 0.7f;

void ReadRecepies(CBinFile& file, TDRecepyVec& recepies)
{
    // Each recipe is two byte blocks, First then Second, each read whole; the loop ends at the
    // first failed read.
    const int count = file.ReadCount(sizeof(SItemRecepy));
    for (int i = 0; i < count && !file.Failed(); ++i) {
        SItemRecepy recepy;
        file.ReadBytes(recepy.First, sizeof(recepy.First));
        file.ReadBytes(recepy.Second, sizeof(recepy.Second));
        recepies.push_back(recepy);
    }
}

}  // namespace

CItemType::CItemType() { Reset(); }

void CItemType::Reset()
{
    std::memset(Name, 0, sizeof(Name));
    std::memset(SecondName, 0, sizeof(SecondName));
    MainCategory = 0;
    SubCategory = 0;
    std::memset(Shorts, 0, sizeof(Shorts));
    std::memset(Bytes1, 0, sizeof(Bytes1));
    std::memset(Bytes2, 0, sizeof(Bytes2));
    Level = 0;
    Int1 = 0;
    Float1 = 0.0f;
    Float2 = 0.0f;
    Int2 = 0;
    Int3 = 0;
    std::memset(Bytes3, 0, sizeof(Bytes3));
    Short1 = 1000;
    Short2 = 1000;
    // Every version stores all pairs, so these defaults are always overwritten by a successful
    // read.
    for (auto& pair : Pairs) {
        pair[0] = -1;
        pair[1] = 0;
    }
    std::memset(Text1, 0, sizeof(Text1));
    std::memset(Text2, 0, sizeof(Text2));
    // Kept for records before version 7, which have no Int4.
    Int4 = 100;
    Recepies1.clear();
    Recepies2.clear();
    String1 = "";
    String2 = "";
    Int5 = 0;
}

bool CItemType::ReadFromFile(CBinFile& file)
{
    if (!file.IsOpen())
        return false;
    CItemType fresh;
    const int version = file.ReadInt();
    fresh.ReadFields(file, version);
    if (file.Failed())
        return false;
    // Runs after the failure check, so a record that was not read whole is never rescaled.
    fresh.ConvertOldWeapon(version);
    *this = std::move(fresh);
    return true;
}

void CItemType::ReadFields(CBinFile& file, int version)
{
    file.ReadText(Name, NameWidth);
    if (version >= FirstVersionWithSecondName)
        file.ReadText(SecondName, NameWidth);
    else
        std::memcpy(SecondName, Name, NameWidth);
    MainCategory = file.ReadInt();
    SubCategory = file.ReadInt();
    for (auto& value : Shorts)
        value = file.ReadUInt16();
    for (auto& value : Bytes1)
        value = file.ReadUInt8();
    if (version >= FirstVersionWithBytes2) {
        for (auto& value : Bytes2)
            value = file.ReadUInt8();
    } else {
        // Before version 4, Bytes2 is filled from Bytes1.
        std::memcpy(Bytes2, Bytes1, sizeof(Bytes2));
    }
    Level = file.ReadUInt8();
    Int1 = ReadInt1(file, version);
    Float1 = file.ReadFloat();
    Float2 = file.ReadFloat();
    Int2 = file.ReadInt();
    Int3 = file.ReadInt();
    for (auto& value : Bytes3)
        value = file.ReadUInt8();
    Short1 = file.ReadUInt16();
    Short2 = file.ReadUInt16();
    for (auto& pair : Pairs) {
        pair[0] = file.ReadInt();
        pair[1] = file.ReadInt();
    }
    file.ReadText(Text1, NameWidth);
    file.ReadText(Text2, NameWidth);
    if (version >= FirstVersionWithInt4)
        Int4 = file.ReadInt();
    if (version >= FirstVersionWithRecepies) {
        ReadRecepies(file, Recepies1);
        ReadRecepies(file, Recepies2);
    }
    if (version >= FirstVersionWithString1)
        String1 = file.ReadString();
    if (version >= FirstVersionWithString2)
        String2 = file.ReadString();
    if (version >= FirstVersionWithInt5)
        Int5 = file.ReadInt();
}

std::int32_t CItemType::ReadInt1(CBinFile& file, int version)
{
    if (version >= FirstVersionWithInt32Int1)
        return file.ReadInt();
    if (version >= FirstVersionWithShortInt1)
        return file.ReadUInt16();
    // Version 1: digits 3, 4 and 5 give 3 * 100 + 4 * 10 + 5 = 345.
    const std::int32_t hundreds = file.ReadUInt16();
    const std::int32_t tens = file.ReadUInt16();
    const std::int32_t ones = file.ReadUInt16();
    return hundreds * 100 + tens * 10 + ones;
}

void CItemType::ConvertOldWeapon(int version)
{
    // Only weapons are rescaled; other categories keep their values as read.
    if (MainCategory != WeaponCategory)
        return;
    if (version <= LastVersionWithOldWeaponFloats) {
        // Versions 1 to 7: a stored 2.0 becomes 1.5.
        Float1 *= OldWeaponFloatFactor;
        Float2 *= OldWeaponFloatFactor;
    }
    // Formed in double precision and truncated toward zero: 1000 gives 699.
    if (version <= LastVersionWithOldWeaponShort2)
        Short2 = static_cast<std::uint16_t>(Short2 * static_cast<double>(OldWeaponShort2Factor));
}

}  // namespace RpgSystem

/*
 * Reads one effect record whose layout depends on a leading version number. A field added in a
 * later version is read only from files at least that new; otherwise it keeps the value Reset
 * gives it. Reading fills a fresh record and checks the file for failure. Only then does it
 * convert the old Int7 scale and move the result into place.
 */
#include "rpgsystem/EffectType.h"

#include <cstring>
#include <utility>

namespace RpgSystem {

using Basic::CBinFile;

namespace {

// Versions are compared with >=, so a file of version 9, for example, carries both the second name
// and Int5 to Int7.
constexpr int FirstVersionWithFloat1 = 2;
constexpr int FirstVersionWithInt9 = 3;
constexpr int FirstVersionWithInts1 = 4;
// Ints3 was one value, stored three times over, before it became five.
constexpr int FirstVersionWithSingleInts3 = 4;
constexpr int FirstVersionWithInts2 = 5;
constexpr int FirstVersionWithFullInts3 = 6;
constexpr int FirstVersionWithInts4AndString = 7;
constexpr int FirstVersionWithInt13 = 8;
constexpr int FirstVersionWithSecondName = 9;
constexpr int FirstVersionWithInts5To7 = 9;
constexpr int FirstVersionWithInt14 = 10;
constexpr int FirstVersionWithInt2 = 11;
// Int7 of older records, stored or default, is on a scale that a factor 0.7
// brings to the current one.
constexpr int LastVersionWithOldInt7 = 11;

constexpr float OldInt7Factor = 0.7f;

// Reads N consecutive int32 values in array order.
template <int N>
void ReadInts(CBinFile& file, std::int32_t (&values)[N])
{
    for (auto& value : values)
        value = file.ReadInt();
}

}  // namespace

CEffectType::CEffectType() { Reset(); }

void CEffectType::Reset()
{
    std::memset(Name, 0, sizeof(Name));
    std::memset(SecondName, 0, sizeof(SecondName));
    Type = 0;
    Alignment = 0;
    Color = 0;
    Int1 = 0;
    // The default is -1, not 0; records before version 11 carry no Int2 and keep this value.
    Int2 = -1;
    std::memset(Ints1, 0, sizeof(Ints1));
    std::memset(Ints2, 0, sizeof(Ints2));
    Int3 = 0;
    Int4 = 0;
    Int5 = 0;
    // Records before version 9 keep 500 for Int6 and Int7. Int7 then goes through ConvertOldInt7
    // and ends as 349.
    Int6 = 500;
    Int7 = 500;
    Int8 = 0;
    Int9 = 0;
    Int10 = 0;
    Int11 = 0;
    Int12 = 0;
    std::memset(Text, 0, sizeof(Text));
    Float1 = 1.0f;
    Int13 = 0;
    std::memset(Ints3, 0, sizeof(Ints3));
    Int14 = 0;
    std::memset(Ints4, 0, sizeof(Ints4));
    String = "";
}

bool CEffectType::ReadFromFile(CBinFile& file)
{
    if (!file.IsOpen())
        return false;
    CEffectType fresh;
    const int version = file.ReadInt();
    fresh.ReadFields(file, version);
    // Only failure is tested, not the end of the file, because a bundle stores further records
    // after this one.
    if (file.Failed())
        return false;
    fresh.ConvertOldInt7(version);
    *this = std::move(fresh);
    return true;
}

// The stored order differs from the order of the members.
void CEffectType::ReadFields(CBinFile& file, int version)
{
    file.ReadText(Name, NameWidth);
    if (version >= FirstVersionWithSecondName)
        file.ReadText(SecondName, NameWidth);
    else
        std::memcpy(SecondName, Name, NameWidth);
    Type = file.ReadInt();
    Alignment = file.ReadInt();
    Color = file.ReadInt();
    Int1 = file.ReadInt();
    if (version >= FirstVersionWithInts1)
        ReadInts(file, Ints1);
    if (version >= FirstVersionWithInts2)
        ReadInts(file, Ints2);
    Int3 = file.ReadInt();
    Int4 = file.ReadInt();
    if (version >= FirstVersionWithInts5To7) {
        Int5 = file.ReadInt();
        Int6 = file.ReadInt();
        Int7 = file.ReadInt();
    }
    Int8 = file.ReadInt();
    if (version >= FirstVersionWithFloat1)
        Float1 = file.ReadFloat();
    ReadInts3(file, version);
    if (version >= FirstVersionWithInt9)
        Int9 = file.ReadInt();
    Int10 = file.ReadInt();
    Int11 = file.ReadInt();
    Int12 = file.ReadInt();
    file.ReadText(Text, NameWidth);
    if (version >= FirstVersionWithInt14)
        Int14 = file.ReadInt();
    if (version >= FirstVersionWithInts4AndString) {
        ReadInts(file, Ints4);
        String = file.ReadString();
    }
    if (version >= FirstVersionWithInt13)
        Int13 = file.ReadInt();
    if (version >= FirstVersionWithInt2)
        Int2 = file.ReadInt();
}

void CEffectType::ReadInts3(CBinFile& file, int version)
{
    if (version >= FirstVersionWithFullInts3) {
        ReadInts(file, Ints3);
    } else if (version >= FirstVersionWithSingleInts3) {
        const std::int32_t value = file.ReadInt();
        Ints3[0] = value;
        Ints3[1] = value;
        Ints3[2] = value;
    }
}

// Formed in double precision and truncated toward zero: 500 gives 349 and
// -1000 gives -699.
void CEffectType::ConvertOldInt7(int version)
{
    // Runs after reading, so it also scales the default 500 when the record had no Int7.
    if (version <= LastVersionWithOldInt7)
        Int7 = static_cast<std::int32_t>(Int7 * static_cast<double>(OldInt7Factor));
}

}  // namespace RpgSystem

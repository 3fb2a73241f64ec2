/*
 * Reads one item-family record: a version number, then the fields in stored order into a copy of
 * the current record, which replaces the record only if no read failed; records below version 2
 * store no String.
 */
#include "rpgsystem/ItemTypeFamily.h"

#include <cstring>
#include <utility>

namespace RpgSystem {

using Basic::CBinFile;

namespace {

constexpr int FirstVersionWithString = 2;

void ReadInts(CBinFile& file, std::int32_t (&values)[3])
{
    for (auto& value : values)
        value = file.ReadInt();
}

void Fill(std::int32_t (&values)[3], std::int32_t value)
{
    for (auto& each : values)
        each = value;
}

}  // namespace

CItemTypeFamily::CItemTypeFamily() { Reset(); }

void CItemTypeFamily::Reset()
{
    std::memset(Name, 0, sizeof(Name));
    String = "";
    Fill(Ints1, 0);
    Fill(Ints2, 0);
    Float1 = 1.0f;
    Fill(Ints3, 0);
    Int1 = 1000;
    Int2 = 1000;
    // Ints4 is the only array that defaults to -1 rather than 0.
    Fill(Ints4, -1);
    Fill(Ints5, 0);
    Fill(Ints6, 0);
}

bool CItemTypeFamily::ReadFromFile(CBinFile& file)
{
    if (!file.IsOpen())
        return false;
    CItemTypeFamily fresh = *this;
    fresh.ReadFields(file, file.ReadInt());
    // One Failed check after every read decides; on failure the partly filled copy is dropped and
    // this record stays untouched.
    if (file.Failed())
        return false;
    *this = std::move(fresh);
    return true;
}

// Ints6 is stored before Ints5.
void CItemTypeFamily::ReadFields(CBinFile& file, int version)
{
    file.ReadText(Name, NameWidth);
    ReadInts(file, Ints1);
    ReadInts(file, Ints2);
    Float1 = file.ReadFloat();
    ReadInts(file, Ints3);
    Int1 = file.ReadInt();
    Int2 = file.ReadInt();
    ReadInts(file, Ints4);
    ReadInts(file, Ints6);
    ReadInts(file, Ints5);
    if (version >= FirstVersionWithString)
        String = file.ReadString();
}

}  // namespace RpgSystem

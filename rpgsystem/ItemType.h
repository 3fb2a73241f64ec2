#pragma once

#include "basic/BinFile.h"
#include "basic/CharString.h"

#include <cstdint>
#include <vector>

namespace RpgSystem {

// One recipe entry, kept exactly as the 64 bytes stored for it: the two
// texts need not be zero-terminated.
struct SItemRecepy {
    char First[Basic::CBinFile::NameWidth] = {};
    char Second[Basic::CBinFile::NameWidth] = {};
};

using TDRecepyVec = std::vector<SItemRecepy>;

// One kind of item as stored in an item bundle. The system only reads item
// records; apart from the names, the categories and the level, no code
// interprets the fields, so the rest have neutral names.
class CItemType {
public:
    static constexpr int NameWidth = Basic::CBinFile::NameWidth;
    static constexpr int WeaponCategory = 1;
    // The shortest stored record (version 2); it bounds a count of records
    // against the rest of a file.
    static constexpr int MinRecordBytes = 167;

    CItemType();

    void Reset();
    // Answers false, leaving the record as it was, when the file is not open
    // or the record cannot be read whole.
    bool ReadFromFile(Basic::CBinFile& file);

    char Name[NameWidth];
    char SecondName[NameWidth];  // a copy of Name in older records
    std::int32_t MainCategory;
    std::int32_t SubCategory;
    std::uint16_t Shorts[3];
    std::uint8_t Bytes1[3];
    std::uint8_t Bytes2[3];  // a copy of Bytes1 in older records
    std::uint8_t Level;
    std::int32_t Int1;
    float Float1;
    float Float2;
    std::int32_t Int2;
    std::int32_t Int3;
    std::uint8_t Bytes3[3];
    std::uint16_t Short1;
    std::uint16_t Short2;
    std::int32_t Pairs[3][2];
    char Text1[NameWidth];
    char Text2[NameWidth];
    std::int32_t Int4;
    TDRecepyVec Recepies1;
    TDRecepyVec Recepies2;
    Basic::CCharString String1;
    Basic::CCharString String2;
    std::int32_t Int5;

private:
    void ReadFields(Basic::CBinFile& file, int version);
    std::int32_t ReadInt1(Basic::CBinFile& file, int version);
    void ConvertOldWeapon(int version);
};

}  // namespace RpgSystem

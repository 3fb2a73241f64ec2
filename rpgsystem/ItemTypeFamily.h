#pragma once

#include "basic/BinFile.h"
#include "basic/CharString.h"

#include <cstdint>

namespace RpgSystem {

// An item family of an item bundle. Only the name has a role in the system;
// the other fields are read and kept.
class CItemTypeFamily {
public:
    static constexpr int NameWidth = Basic::CBinFile::NameWidth;
    // The shortest stored record (version 1, without String); it bounds a
    // count of records against the rest of a file.
    static constexpr int MinRecordBytes = 120;

    CItemTypeFamily();

    void Reset();
    // Reads over the current values (without resetting first), so String
    // keeps its value for records that do not store it. Answers false,
    // leaving the record as it was, when the file is not open or the record
    // cannot be read whole.
    bool ReadFromFile(Basic::CBinFile& file);

    char Name[NameWidth];
    Basic::CCharString String;
    std::int32_t Ints1[3];
    std::int32_t Ints2[3];
    float Float1;
    std::int32_t Ints3[3];
    std::int32_t Int1;
    std::int32_t Int2;
    std::int32_t Ints4[3];
    std::int32_t Ints5[3];
    std::int32_t Ints6[3];

private:
    void ReadFields(Basic::CBinFile& file, int version);
};

}  // namespace RpgSystem

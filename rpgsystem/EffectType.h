#pragma once

#include "basic/BinFile.h"
#include "basic/CharString.h"

#include <cstdint>

namespace RpgSystem {

// One kind of magical or special effect as stored in an effect bundle. The
// system only reads effect records; apart from the name, type, alignment and
// colour, no code interprets the fields, so the rest have neutral names.
class CEffectType {
public:
    static constexpr int NameWidth = Basic::CBinFile::NameWidth;
    // The shortest stored record (version 1); it bounds a count of records
    // against the rest of a file.
    static constexpr int MinRecordBytes = 108;

    CEffectType();

    void Reset();
    // Answers false, leaving the record as it was, when the file is not open
    // or the record cannot be read whole.
    bool ReadFromFile(Basic::CBinFile& file);

    char Name[NameWidth];
    char SecondName[NameWidth];  // a copy of Name in older records
    std::int32_t Type;
    std::int32_t Alignment;
    std::int32_t Color;
    std::int32_t Int1;
    std::int32_t Int2;
    std::int32_t Ints1[3];
    std::int32_t Ints2[3];
    std::int32_t Int3;
    std::int32_t Int4;
    std::int32_t Int5;
    std::int32_t Int6;
    std::int32_t Int7;
    std::int32_t Int8;
    std::int32_t Int9;
    std::int32_t Int10;
    std::int32_t Int11;
    std::int32_t Int12;
    char Text[NameWidth];
    float Float1;
    std::int32_t Int13;
    std::int32_t Ints3[5];
    std::int32_t Int14;
    std::int32_t Ints4[6];
    Basic::CCharString String;

private:
    void ReadFields(Basic::CBinFile& file, int version);
    void ReadInts3(Basic::CBinFile& file, int version);
    void ConvertOldInt7(int version);
};

}  // namespace RpgSystem

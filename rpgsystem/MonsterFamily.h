#pragma once

#include "basic/BinFile.h"
#include "basic/CharString.h"

namespace RpgSystem {

// A named balance curve: each stat's value at level 0 and its increase per
// level, the same pair for hit points, and an experience factor.
class CMonsterFamily {
public:
    static constexpr int StatCount = 11;
    static constexpr int CurrentVersion = 3;

    CMonsterFamily();

    void Reset();
    // Reads one record of any version. Answers false when the file is not
    // open or the record is broken; the record is then left as it was.
    bool ReadFromFile(Basic::CBinFile& file);
    bool WriteToFile(Basic::CBinFile& file) const;

    char Name[Basic::CBinFile::NameWidth];
    float BaseValues[StatCount];
    float PerLevelValues[StatCount];
    float HpBase;
    float HpPerLevel;
    float ExpFactor;
    Basic::CCharString Notes;
};

}  // namespace RpgSystem

/*
 * Reads and writes a monster-family record. ReadFromFile fills a default-built record, checks once
 * for failure, brings version 2 and older up to the current damage scale, and only then moves the
 * result into this record; WriteToFile writes version 3 with every field.
 */
#include "rpgsystem/MonsterFamily.h"

#include <utility>

namespace RpgSystem {

using Basic::CBinFile;

namespace {

constexpr int FirstVersionWithValues = 2;
// Version 3 raised the damage values by a quarter.
constexpr int LastVersionBeforeDamageRescale = 2;
constexpr int MinimumDamage = 2;
constexpr int MaximumDamage = 3;

constexpr float DefaultBaseValues[CMonsterFamily::StatCount] = {10.0f, 5.0f, 1.25f, 2.5f, 5.0f, 2.0f,
                                                                2.0f,  2.0f, 2.0f,  2.0f, 0.5f};
constexpr float DefaultPerLevelValues[CMonsterFamily::StatCount] = {2.0f, 2.0f, 0.275f, 0.6875f, 1.5f, 1.0f,
                                                                    1.0f, 1.0f, 1.0f,   1.0f,    0.1f};

}  // namespace

CMonsterFamily::CMonsterFamily() { Reset(); }

void CMonsterFamily::Reset()
{
    Name[0] = '\0';
    for (int i = 0; i < StatCount; ++i) {
        BaseValues[i] = DefaultBaseValues[i];
        PerLevelValues[i] = DefaultPerLevelValues[i];
    }
    HpBase = -10.0f;
    HpPerLevel = 8.0f;
    ExpFactor = 1.0f;
    Notes = "";
}

bool CMonsterFamily::ReadFromFile(CBinFile& file)
{
    if (!file.IsOpen())
        return false;
    CMonsterFamily read;
    const int version = file.ReadInt();
    file.ReadText(read.Name, CBinFile::NameWidth);
    // A version-1 record stores only the name, so every value keeps its default from the
    // constructor.
    if (version >= FirstVersionWithValues) {
        for (int i = 0; i < StatCount; ++i) {
            read.BaseValues[i] = file.ReadFloat();
            read.PerLevelValues[i] = file.ReadFloat();
        }
        read.HpBase = file.ReadFloat();
        read.HpPerLevel = file.ReadFloat();
        read.ExpFactor = file.ReadFloat();
        read.Notes = file.ReadString();
    }
    if (file.Failed())
        return false;
    // This runs for version 1 too, so its default damage values are raised as well: a base minimum
    // damage of 1.25 becomes 1.5625 and a per-level 0.275 becomes about 0.344.
    if (version <= LastVersionBeforeDamageRescale) {
        for (int i : {MinimumDamage, MaximumDamage}) {
            read.BaseValues[i] = read.BaseValues[i] * 1.25f;
            read.PerLevelValues[i] = read.PerLevelValues[i] * 1.25f;
        }
    }
    *this = std::move(read);
    return true;
}

bool CMonsterFamily::WriteToFile(CBinFile& file) const
{
    if (!file.IsOpen())
        return false;
    // The layout mirrors the reader's version-2-and-later branch, and version 3 skips the rescale,
    // so a written record reads back unchanged.
    file.WriteInt(CurrentVersion);
    file.WriteText(Name, CBinFile::NameWidth);
    for (int i = 0; i < StatCount; ++i) {
        file.WriteFloat(BaseValues[i]);
        file.WriteFloat(PerLevelValues[i]);
    }
    file.WriteFloat(HpBase);
    file.WriteFloat(HpPerLevel);
    file.WriteFloat(ExpFactor);
    file.WriteString(Notes);
    return !file.Failed();
}

}  // namespace RpgSystem

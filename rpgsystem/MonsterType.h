#pragma once

#include "basic/BinFile.h"
#include "basic/CharString.h"

#include <cstdint>
#include <vector>

namespace RpgSystem {

// One kind of creature: names, looks, combat values, AI settings, loot,
// spells and chat lines. Stored as a versioned record; the reader accepts
// every older version and brings it to the current form.
class CMonsterType {
public:
    static constexpr int StatCount = 11;
    static constexpr int CoinKinds = 3;
    static constexpr int CurrentVersion = 27;

    CMonsterType();
    CMonsterType(const CMonsterType&) = default;
    CMonsterType(CMonsterType&&) = default;
    CMonsterType& operator=(const CMonsterType&) = default;
    CMonsterType& operator=(CMonsterType&&) = default;
    virtual ~CMonsterType();

    // Every field but Id back to its default; the lists emptied.
    void Reset();
    // Makes this record a copy of `other`; Id stays as it was.
    void CopyFrom(const CMonsterType& other);
    // The name of stat `index` (0..10); "" for any other index.
    static const char* GetStatName(int index);

    // Reads one record of any version. Answers false when the file is not
    // open or the record is broken; the record is then left as it was.
    bool ReadFromFile(Basic::CBinFile& file);
    // Writes the record at the current version.
    bool WriteToFile(Basic::CBinFile& file) const;

    char DataName[Basic::CBinFile::NameWidth];
    char DisplayName[Basic::CBinFile::NameWidth];
    std::uint16_t Sprite;
    std::uint16_t MoveSprite;
    std::uint16_t AttackSprite;
    std::uint8_t Level;
    std::uint8_t CreatureType;
    std::uint8_t Gender;
    std::uint8_t Deity;
    std::uint8_t SoulColor;
    std::uint8_t SpriteColor[3];
    std::int32_t Team;
    std::int32_t Experience;
    float Stats[StatCount];
    float MaxHP;
    float TypeFactor;
    std::int32_t MoveSpeed;
    std::uint32_t Flags;
    std::uint8_t Sight;
    std::uint8_t Behaviour;
    std::int32_t SpellDelay;
    std::int32_t Aggro;
    std::int32_t LightRadius;
    char ChatManuscript[Basic::CBinFile::NameWidth];
    std::uint8_t AttackType;
    std::uint8_t AttackRange;
    std::uint8_t RangeHitChance;
    std::uint8_t AttackName;
    std::int32_t AttackSpeed;
    float Critical;
    float Fumble;
    Basic::CCharString AttackEffect;
    std::vector<Basic::CCharString> Spells;
    std::int32_t EffectChance;
    std::int32_t CoinChance[CoinKinds];
    std::int32_t CoinMax[CoinKinds];
    std::int32_t PrimaryItemChance;
    std::int32_t PrimaryItemCount;
    std::int32_t SecondaryItemChance;
    std::int32_t SecondaryItemCount;
    std::vector<Basic::CCharString> PrimaryItems;
    std::vector<Basic::CCharString> SecondaryItems;
    std::vector<Basic::CCharString> IdleChat;
    std::vector<Basic::CCharString> CombatChat;
    std::vector<Basic::CCharString> DeathChat;
    Basic::CCharString Notes;
    // Numbered by the owning bundle; never stored.
    std::int32_t Id = 0;

private:
    void ReadLooks(Basic::CBinFile& file, int version);
    void ReadCombatValues(Basic::CBinFile& file, int version);
    void ReadLoot(Basic::CBinFile& file, int version);
    void ReadTexts(Basic::CBinFile& file, int version);
    void FoldCoinsIntoCopper();
    void ConvertBalance(int version);
};

}  // namespace RpgSystem

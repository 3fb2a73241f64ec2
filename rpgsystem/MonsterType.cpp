/*
 * Reads and writes creature records of any stored version. ReadFromFile reads a version number,
 * then four sections in stored order (looks, combat values, loot, texts) into a fresh default
 * record, each section skipping the fields its version lacks. After a single failure check it
 * applies the balance conversions for that version, keeps this record's Id and moves the result
 * in. WriteToFile writes every field at CurrentVersion in the same order; 27 is above every
 * conversion threshold, so a written record reads back unconverted.
 */
#include "rpgsystem/MonsterType.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace RpgSystem {

using Basic::CBinFile;
using Basic::CCharString;

namespace {

constexpr int NameWidth = CBinFile::NameWidth;
// A length-prefixed string takes at least its four length bytes.
constexpr int SmallestStringBytes = 4;

// The versions at which fields entered the record.
constexpr int FirstVersionWithElevenStats = 2;
constexpr int FirstVersionWithSprite = 3;
constexpr int FirstVersionWithCoins = 4;
constexpr int FirstVersionWithPrimaryLoot = 5;
constexpr int FirstVersionWithAttackName = 6;
constexpr int FirstVersionWithAttackEffect = 7;
constexpr int FirstVersionWithSpellDelay = 8;
constexpr int FirstVersionWithAggro = 9;
constexpr int FirstVersionWithChatManuscript = 11;
constexpr int FirstVersionWithLightRadius = 13;
constexpr int FirstVersionWithTeam = 14;
constexpr int FirstVersionWithDisplayName = 15;
constexpr int FirstVersionWithNotes = 16;
constexpr int FirstVersionWithEffectChance = 17;
constexpr int FirstVersionWithChatLines = 18;
constexpr int FirstVersionWithSecondaryLoot = 23;
constexpr int FirstVersionWithTypeFactor = 25;
constexpr int FirstVersionWithMoveAndAttackSprites = 26;

// Versions up to 11 store half the sprite number.
constexpr int LastVersionWithHalfSprites = 11;
// Versions up to 9 keep silver and gold apart; they are folded into copper.
constexpr int LastVersionWithThreeCoinKinds = 9;

// The last versions before each rebalancing of the game.
constexpr int LastVersionBeforeAttackRescale = 18;    // step A
constexpr int LastVersionWithLevelResists = 19;       // step B
constexpr int LastVersionBeforeResistBonus = 20;      // step C
constexpr int LastVersionBeforeHpRescale = 21;        // step D
constexpr int LastVersionBeforeLevelScaling = 23;     // step E
constexpr int LastVersionBeforeAttackSpeedScale = 26; // step F

constexpr int HpRescaleLevelLimit = 50;

// 0.7f is exactly 11744051 / 2^24, so the product is exact in 64 bits.
constexpr std::uint64_t AttackSpeedScale = 11744051;
constexpr int AttackSpeedScaleShift = 24;
static_assert(0.7f == static_cast<float>(AttackSpeedScale) / static_cast<float>(1u << AttackSpeedScaleShift));

// Only the stat slots the conversions name; Cast Rating (1) and Damage Reduction (10) have no
// entry.
enum StatIndex { AttackRating = 0, MinimumDamage = 2, MaximumDamage = 3, ArmorClass = 4, FirstResist = 5, LastResist = 9 };

const char* const StatNames[CMonsterType::StatCount] = {
    "Attack Rating", "Cast Rating",  "Minimum Damage", "Maximum Damage", "Armor Class",     "Resist White",
    "Resist Red",    "Resist Green", "Resist Blue",    "Resist Yellow",  "Damage Reduction",
};

// Chooses the type factor for records older than version 25, which do not store it; e.g. creature
// type 9 gives 0.0 and any unlisted type gives 0.25.
float TypeFactorOf(std::uint8_t creatureType)
{
    switch (creatureType) {
    case 6:   // Arcane
    case 14:  // Elemental
        return 0.1f;
    case 9:   // Undead
    case 12:  // Plant
    case 15:  // Construct
        return 0.0f;
    default:
        return 0.25f;
    }
}

void ReadNameList(CBinFile& file, std::vector<CCharString>& list)
{
    // ReadCount is given NameWidth as the bytes each entry takes, to bound the count against the
    // rest of the file; the loop also stops at the first failed read.
    const int count = file.ReadCount(NameWidth);
    list.reserve(count);
    for (int i = 0; i < count && !file.Failed(); ++i)
        list.push_back(file.ReadTextString(NameWidth));
}

void ReadStringList(CBinFile& file, std::vector<CCharString>& list)
{
    const int count = file.ReadCount(SmallestStringBytes);
    list.reserve(count);
    for (int i = 0; i < count && !file.Failed(); ++i)
        list.push_back(file.ReadString());
}

void WriteNameList(CBinFile& file, const std::vector<CCharString>& list)
{
    // The size goes out as int32 and each entry at the fixed NameWidth, the inverse of
    // ReadNameList.
    file.WriteInt(static_cast<std::int32_t>(list.size()));
    for (const CCharString& entry : list)
        file.WriteText(entry.GetBuffer(), NameWidth);
}

void WriteStringList(CBinFile& file, const std::vector<CCharString>& list)
{
    file.WriteInt(static_cast<std::int32_t>(list.size()));
    for (const CCharString& entry : list)
        file.WriteString(entry);
}

// Keeps the buffer of a text that is already empty: records are built by the
// hundred thousand when a bundle loads.
void MakeEmpty(CCharString& text)
{
    if (!text.GetBuffer() || text.GetLength() != 0)
        text = "";
}

}  // namespace

CMonsterType::CMonsterType() { Reset(); }

CMonsterType::~CMonsterType() = default;

void CMonsterType::Reset()
{
    DataName[0] = '\0';
    DisplayName[0] = '\0';
    Sprite = 0;
    MoveSprite = 0;
    AttackSprite = 0;
    Level = 0;
    CreatureType = 0;
    Gender = 2;
    Deity = 2;
    SoulColor = 5;
    SpriteColor[0] = SpriteColor[1] = SpriteColor[2] = 255;
    Team = 0;
    Experience = 1;
    for (float& stat : Stats)
        stat = 1.0f;
    MaxHP = 10.0f;
    TypeFactor = 0.0f;
    MoveSpeed = 1000;
    Flags = 2;
    Sight = 10;
    Behaviour = 1;
    SpellDelay = 0;
    Aggro = 30;
    LightRadius = 0;
    ChatManuscript[0] = '\0';
    AttackType = 0;
    AttackRange = 1;
    RangeHitChance = 100;
    AttackName = 0;
    AttackSpeed = 5000;
    Critical = 0.1f;
    Fumble = 0.1f;
    MakeEmpty(AttackEffect);
    Spells.clear();
    EffectChance = 0;
    for (int kind = 0; kind < CoinKinds; ++kind)
        CoinChance[kind] = CoinMax[kind] = 0;
    PrimaryItemChance = 0;
    PrimaryItemCount = 1;
    SecondaryItemChance = 0;
    SecondaryItemCount = 0;
    PrimaryItems.clear();
    SecondaryItems.clear();
    IdleChat.clear();
    CombatChat.clear();
    DeathChat.clear();
    MakeEmpty(Notes);
}

void CMonsterType::CopyFrom(const CMonsterType& other)
{
    if (&other == this)
        return;
    // Id is saved around the whole-object assignment because the defaulted operator= copies it
    // too.
    const std::int32_t id = Id;
    *this = other;
    Id = id;
}

const char* CMonsterType::GetStatName(int index)
{
    return index >= 0 && index < StatCount ? StatNames[index] : "";
}

bool CMonsterType::ReadFromFile(CBinFile& file)
{
    if (!file.IsOpen())
        return false;
    // Sections fill a default-built record, so fields an older version lacks keep their Reset
    // values.
    CMonsterType read;
    const int version = file.ReadInt();
    read.ReadLooks(file, version);
    read.ReadCombatValues(file, version);
    read.ReadLoot(file, version);
    read.ReadTexts(file, version);
    // Failed is checked once after all four sections; on failure the partly read record is dropped
    // and this one is untouched.
    if (file.Failed())
        return false;
    // Conversion comes after the check, so it never runs on a broken record.
    read.ConvertBalance(version);
    // Id is not stored, so it is carried over from this record before the move.
    read.Id = Id;
    *this = std::move(read);
    return true;
}

void CMonsterType::ReadLooks(CBinFile& file, int version)
{
    file.ReadText(DataName, NameWidth);
    // Before version 15 the display name is the data name, all NameWidth bytes copied.
    if (version >= FirstVersionWithDisplayName)
        file.ReadText(DisplayName, NameWidth);
    else
        std::memcpy(DisplayName, DataName, NameWidth);

    // Versions below 3 store no sprites, leaving all three at 0.
    if (version >= FirstVersionWithSprite) {
        Sprite = file.ReadUInt16();
        if (version >= FirstVersionWithMoveAndAttackSprites) {
            MoveSprite = file.ReadUInt16();
            AttackSprite = file.ReadUInt16();
        } else {
            // Versions 3 to 25 store one sprite, used for moving and attacking too; the copy is
            // taken before the doubling below, so those two keep the stored value.
            MoveSprite = AttackSprite = Sprite;
        }
    }
    // A stored 40 becomes 80; the cast back to 16 bits drops the top bit of values from 32768 up.
    if (version <= LastVersionWithHalfSprites)
        Sprite = static_cast<std::uint16_t>(Sprite << 1);

    Level = file.ReadUInt8();
    CreatureType = file.ReadUInt8();
    Gender = file.ReadUInt8();
    Deity = file.ReadUInt8();
    SoulColor = file.ReadUInt8();
    for (std::uint8_t& channel : SpriteColor)
        channel = file.ReadUInt8();
}

void CMonsterType::ReadCombatValues(CBinFile& file, int version)
{
    if (version >= FirstVersionWithTeam)
        Team = file.ReadInt();
    Experience = file.ReadInt();

    // Versions below 2 store ten stats; the eleventh, Damage Reduction, is then set to 0 rather
    // than its Reset value of 1.
    const int storedStats = version >= FirstVersionWithElevenStats ? StatCount : StatCount - 1;
    for (int i = 0; i < storedStats; ++i)
        Stats[i] = file.ReadFloat();
    for (int i = storedStats; i < StatCount; ++i)
        Stats[i] = 0.0f;
    MaxHP = file.ReadFloat();
    // Before version 25 the factor is derived from CreatureType, which ReadLooks has already read.
    TypeFactor = version >= FirstVersionWithTypeFactor ? file.ReadFloat() : TypeFactorOf(CreatureType);

    MoveSpeed = file.ReadInt();
    Flags = file.ReadUInt32();
    Sight = file.ReadUInt8();
    Behaviour = file.ReadUInt8();
    // Each optional field below keeps its Reset value when its version is older: SpellDelay 0,
    // Aggro 30, LightRadius 0, an empty ChatManuscript.
    if (version >= FirstVersionWithSpellDelay)
        SpellDelay = file.ReadInt();
    if (version >= FirstVersionWithAggro)
        Aggro = file.ReadInt();
    if (version >= FirstVersionWithLightRadius)
        LightRadius = file.ReadInt();
    if (version >= FirstVersionWithChatManuscript)
        file.ReadText(ChatManuscript, NameWidth);

    AttackType = file.ReadUInt8();
    AttackRange = file.ReadUInt8();
    AttackSpeed = file.ReadInt();
    Critical = file.ReadFloat();
    Fumble = file.ReadFloat();
    // AttackName and RangeHitChance arrive together in version 6; older records keep 0 and 100.
    if (version >= FirstVersionWithAttackName) {
        AttackName = file.ReadUInt8();
        RangeHitChance = file.ReadUInt8();
    }
    if (version >= FirstVersionWithEffectChance)
        EffectChance = file.ReadInt();
}

void CMonsterType::ReadLoot(CBinFile& file, int version)
{
    if (version >= FirstVersionWithCoins) {
        for (std::int32_t& chance : CoinChance)
            chance = file.ReadInt();
        for (std::int32_t& most : CoinMax)
            most = file.ReadInt();
        // Versions 4 to 9 are folded right after reading, so only slot 0 is in use afterwards.
        if (version <= LastVersionWithThreeCoinKinds)
            FoldCoinsIntoCopper();
    }
    if (version >= FirstVersionWithPrimaryLoot) {
        PrimaryItemChance = file.ReadInt();
        ReadNameList(file, PrimaryItems);
    }
    // From version 23 the primary count is stored after the primary list; older records keep a
    // primary count of 1 and no secondary loot.
    if (version >= FirstVersionWithSecondaryLoot) {
        PrimaryItemCount = file.ReadInt();
        SecondaryItemChance = file.ReadInt();
        SecondaryItemCount = file.ReadInt();
        ReadNameList(file, SecondaryItems);
    }
    if (version >= FirstVersionWithAttackEffect) {
        AttackEffect = file.ReadTextString(NameWidth);
        ReadNameList(file, Spells);
    }
}

void CMonsterType::ReadTexts(CBinFile& file, int version)
{
    if (version >= FirstVersionWithNotes)
        Notes = file.ReadString();
    // Chat lines start at version 18; the three lists are read in turn, and an older record keeps
    // them empty.
    if (version >= FirstVersionWithChatLines) {
        ReadStringList(file, IdleChat);
        ReadStringList(file, CombatChat);
        ReadStringList(file, DeathChat);
    }
}

// Copper, silver and gold are worth 1, 10 and 100 of the old unit; the sum
// wraps like int32 arithmetic.
void CMonsterType::FoldCoinsIntoCopper()
{
    // Worked example: maxima 2, 3 and 4 with chances 10, 50 and 20 become a maximum of 234 and a
    // chance of 50 in slot 0, with the other slots zeroed.
    const std::uint32_t folded = static_cast<std::uint32_t>(CoinMax[0]) * 100u +
                                 static_cast<std::uint32_t>(CoinMax[1]) * 10u + static_cast<std::uint32_t>(CoinMax[2]);
    CoinMax[0] = static_cast<std::int32_t>(folded);
    CoinChance[0] = std::max({CoinChance[0], CoinChance[1], CoinChance[2]});
    CoinChance[1] = CoinChance[2] = 0;
    CoinMax[1] = CoinMax[2] = 0;
}

// Each step is single-precision arithmetic, rounded once per operation.
void CMonsterType::ConvertBalance(int version)
{
    // The steps run in order and each applies to every version at or below its threshold, so a
    // version-18 record goes through all six.
    if (version <= LastVersionBeforeAttackRescale)
        for (int i : {AttackRating, MinimumDamage, MaximumDamage, ArmorClass})
            Stats[i] = Stats[i] * 1.1f;
    // Steps B and C overwrite the stored resists: a level-10 creature gets 12, then 15, and step E
    // multiplies that by 1.1.
    if (version <= LastVersionWithLevelResists)
        for (int i = FirstResist; i <= LastResist; ++i)
            Stats[i] = static_cast<float>(Level) + 2.0f;
    if (version <= LastVersionBeforeResistBonus)
        for (int i = FirstResist; i <= LastResist; ++i)
            Stats[i] = Stats[i] + 3.0f;
    if (version <= LastVersionBeforeHpRescale && Level < HpRescaleLevelLimit) {
        // Level / 10 is integer division: level 25 gives x = 0.25 - 2 * 0.05 = 0.15, so MaxHP is
        // multiplied by 0.85; level 49 gives 0.05 and a factor of 0.95.
        const float x = 0.25f - static_cast<float>(Level / 10) * 0.05f;
        MaxHP = MaxHP * (1.0f - x);
    }
    if (version <= LastVersionBeforeLevelScaling) {
        // Level 25 gives f = 1.25, applied to every stat and to MaxHP; the two damage stats are
        // then raised by a further quarter.
        const float f = static_cast<float>(Level + 100) * 0.01f;
        for (float& stat : Stats)
            stat = stat * f;
        MaxHP = MaxHP * f;
        Stats[MaximumDamage] = Stats[MaximumDamage] * 1.25f;
        Stats[MinimumDamage] = Stats[MinimumDamage] * 1.25f;
    }
    if (version <= LastVersionBeforeAttackSpeedScale) {
        // Speed is taken as unsigned 32 bits, multiplied exactly in 64 bits and shifted, which
        // truncates: the default 5000 becomes 3499, not 3500, since 0.7f lies slightly below 0.7.
        const std::uint64_t speed = static_cast<std::uint32_t>(AttackSpeed);
        AttackSpeed = static_cast<std::int32_t>(static_cast<std::uint32_t>((speed * AttackSpeedScale) >> AttackSpeedScaleShift));
    }
}

bool CMonsterType::WriteToFile(CBinFile& file) const
{
    if (!file.IsOpen())
        return false;
    file.WriteInt(CurrentVersion);
    file.WriteText(DataName, NameWidth);
    file.WriteText(DisplayName, NameWidth);
    file.WriteUInt16(Sprite);
    file.WriteUInt16(MoveSprite);
    file.WriteUInt16(AttackSprite);
    for (std::uint8_t byte : {Level, CreatureType, Gender, Deity, SoulColor})
        file.WriteUInt8(byte);
    for (std::uint8_t channel : SpriteColor)
        file.WriteUInt8(channel);
    file.WriteInt(Team);
    file.WriteInt(Experience);
    for (float stat : Stats)
        file.WriteFloat(stat);
    file.WriteFloat(MaxHP);
    file.WriteFloat(TypeFactor);
    file.WriteInt(MoveSpeed);
    file.WriteUInt32(Flags);
    file.WriteUInt8(Sight);
    file.WriteUInt8(Behaviour);
    file.WriteInt(SpellDelay);
    file.WriteInt(Aggro);
    file.WriteInt(LightRadius);
    file.WriteText(ChatManuscript, NameWidth);
    file.WriteUInt8(AttackType);
    file.WriteUInt8(AttackRange);
    file.WriteInt(AttackSpeed);
    file.WriteFloat(Critical);
    file.WriteFloat(Fumble);
    file.WriteUInt8(AttackName);
    file.WriteUInt8(RangeHitChance);
    file.WriteInt(EffectChance);
    for (std::int32_t chance : CoinChance)
        file.WriteInt(chance);
    for (std::int32_t most : CoinMax)
        file.WriteInt(most);
    file.WriteInt(PrimaryItemChance);
    WriteNameList(file, PrimaryItems);
    file.WriteInt(PrimaryItemCount);
    file.WriteInt(SecondaryItemChance);
    file.WriteInt(SecondaryItemCount);
    WriteNameList(file, SecondaryItems);
    // AttackEffect goes out as fixed NameWidth text, matching ReadTextString on the way in.
    file.WriteText(AttackEffect.GetBuffer(), NameWidth);
    WriteNameList(file, Spells);
    file.WriteString(Notes);
    WriteStringList(file, IdleChat);
    WriteStringList(file, CombatChat);
    WriteStringList(file, DeathChat);
    return !file.Failed();
}

}  // namespace RpgSystem

/*
 * Inline builders and helpers for the monster record tests. StoredMonster and StoredFamily hold
 * one value for every field. MonsterImage and FamilyImage append those fields in stored order,
 * adding each optional field only from the version whose threshold it has. ReadFromBytes and
 * WrittenBytes carry a record to and from bytes through a file in a temporary directory opened
 * with Basic::CBinFile.
 */
#pragma once

// Hand-built byte images of monster type and family records at any stored
// version, made from the field layout of each version and independent of the
// production writers.

#include "basic/BinFile.h"

#include "support/ByteBuilder.h"
#include "support/TempFiles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace MonsterTest {

// The values stored in a record image; every one differs from its default.
struct StoredMonster {
    std::string dataName = "goblin_chief";
    std::string displayName = "Goblin Chief";
    std::uint16_t sprite = 7, moveSprite = 8, attackSprite = 9;
    std::uint8_t level = 10, creatureType = 4, gender = 1, deity = 0, soulColor = 3;
    std::uint8_t red = 10, green = 20, blue = 30;
    std::int32_t team = 3, experience = 250;
    // Eleven stats are held, but images before version 2 store only the first ten.
    float stats[11] = {12.5f, 3.3f, 2.2f, 4.7f, 9.1f, 5.5f, 6.5f, 7.5f, 8.5f, 9.5f, 0.6f};
    float maxHp = 123.4f, typeFactor = 0.4f;
    std::int32_t moveSpeed = 800;
    std::uint32_t flags = 0x80010025u;
    std::uint8_t sight = 12, behaviour = 0;
    std::int32_t spellDelay = 4, aggro = 55, lightRadius = 6;
    std::string chatManuscript = "goblin_talk";
    std::uint8_t attackType = 3, attackRange = 2;
    std::int32_t attackSpeed = 5000;
    float critical = 0.15f, fumble = 0.05f;
    std::uint8_t attackName = 7, rangeHitChance = 80;
    std::int32_t effectChance = 25;
    std::int32_t coinChance[3] = {10, 30, 20}, coinMax[3] = {1, 2, 3};
    std::int32_t primaryItemChance = 60;
    std::vector<std::string> primaryItems = {"rusty_sword", "bone"};
    std::int32_t primaryItemCount = 2, secondaryItemChance = 15, secondaryItemCount = 3;
    std::vector<std::string> secondaryItems = {"gem"};
    std::string attackEffect = "poison";
    std::vector<std::string> spells = {"fireball", "heal", "haste"};
    std::string notes = "Leads the raids.";
    std::vector<std::string> idleChat = {"Grr."};
    std::vector<std::string> combatChat = {"Die!", "Charge!"};
    std::vector<std::string> deathChat = {"Argh..."};
};

// An int32 count equal to the list's size, then each entry written with ByteBuilder::name.
// StringList below has the same shape but writes each entry with str.
inline void NameList(TestSupport::ByteBuilder& b, const std::vector<std::string>& list)
{
    b.i32(static_cast<std::int32_t>(list.size()));
    for (const std::string& entry : list)
        b.name(entry);
}

inline void StringList(TestSupport::ByteBuilder& b, const std::vector<std::string>& list)
{
    b.i32(static_cast<std::int32_t>(list.size()));
    for (const std::string& entry : list)
        b.str(entry);
}

// The monster type record as version `v` stores it.
inline std::string MonsterImage(int v, const StoredMonster& s = {})
{
    TestSupport::ByteBuilder b;
    // Fields are appended in one fixed order, and each threshold is tested where its field sits
    // rather than grouped by version. For example, version 5 writes the sprite, the coin tables
    // and the primary items, but not the attack name and hit chance, which begin at 6.
    b.i32(v).name(s.dataName);
    if (v >= 15)
        b.name(s.displayName);
    if (v >= 3)
        b.u16(s.sprite);
    if (v >= 26)
        b.u16(s.moveSprite).u16(s.attackSprite);
    b.u8s({s.level, s.creatureType, s.gender, s.deity, s.soulColor, s.red, s.green, s.blue});
    if (v >= 14)
        b.i32(s.team);
    b.i32(s.experience);
    for (int i = 0; i < (v >= 2 ? 11 : 10); ++i)
        b.f32(s.stats[i]);
    b.f32(s.maxHp);
    if (v >= 25)
        b.f32(s.typeFactor);
    b.i32(s.moveSpeed).u32(s.flags).u8(s.sight).u8(s.behaviour);
    if (v >= 8)
        b.i32(s.spellDelay);
    if (v >= 9)
        b.i32(s.aggro);
    if (v >= 13)
        b.i32(s.lightRadius);
    if (v >= 11)
        b.name(s.chatManuscript);
    b.u8(s.attackType).u8(s.attackRange).i32(s.attackSpeed).f32(s.critical).f32(s.fumble);
    if (v >= 6)
        b.u8(s.attackName).u8(s.rangeHitChance);
    if (v >= 17)
        b.i32(s.effectChance);
    // All three coin chances are written first and then all three maxima, not in pairs.
    if (v >= 4) {
        for (std::int32_t chance : s.coinChance)
            b.i32(chance);
        for (std::int32_t most : s.coinMax)
            b.i32(most);
    }
    if (v >= 5) {
        b.i32(s.primaryItemChance);
        NameList(b, s.primaryItems);
    }
    if (v >= 23) {
        b.i32(s.primaryItemCount).i32(s.secondaryItemChance).i32(s.secondaryItemCount);
        NameList(b, s.secondaryItems);
    }
    if (v >= 7) {
        b.name(s.attackEffect);
        NameList(b, s.spells);
    }
    if (v >= 16)
        b.str(s.notes);
    if (v >= 18) {
        StringList(b, s.idleChat);
        StringList(b, s.combatChat);
        StringList(b, s.deathChat);
    }
    return b.bytes();
}

struct StoredFamily {
    std::string name = "wolves";
    float baseValues[11] = {11.5f, 4.5f, 1.7f, 3.1f, 6.0f, 2.5f, 2.25f, 3.0f, 3.5f, 1.5f, 0.7f};
    float perLevelValues[11] = {2.5f, 1.5f, 0.3f, 0.9f, 1.75f, 1.25f, 0.5f, 0.75f, 1.5f, 2.0f, 0.2f};
    float hpBase = -12.5f, hpPerLevel = 9.5f, expFactor = 1.3f;
    std::string notes = "Pack hunters.";
};

// The family record as version `v` stores it.
inline std::string FamilyImage(int v, const StoredFamily& s = {})
{
    TestSupport::ByteBuilder b;
    // A version-1 record holds only the version and the name.
    b.i32(v).name(s.name);
    if (v >= 2) {
        for (int i = 0; i < 11; ++i)
            b.f32(s.baseValues[i]).f32(s.perLevelValues[i]);
        b.f32(s.hpBase).f32(s.hpPerLevel).f32(s.expFactor).str(s.notes);
    }
    return b.bytes();
}

// Reads `record` from a file holding `bytes`.
template <typename Record>
bool ReadFromBytes(const std::string& bytes, Record& record)
{
    // The TempDir lives until the function returns, and file is declared after it, so the file is
    // closed before the directory is removed.
    TestSupport::TempDir dir;
    const std::string path = dir.Write("record.bin", bytes);
    Basic::CBinFile file(path.c_str(), "rb");
    return record.ReadFromFile(file);
}

// The bytes that `record` writes.
template <typename Record>
std::string WrittenBytes(const Record& record)
{
    TestSupport::TempDir dir;
    const std::string path = dir.Path("record.bin");
    Basic::CBinFile file(path.c_str(), "wb");
    const bool written = record.WriteToFile(file);
    // The file is closed before ReadAll reads the path. A failed write or close gives an empty
    // string, which then fails to match any expected image.
    return written && file.Close() ? TestSupport::ReadAll(path) : std::string();
}

}  // namespace MonsterTest

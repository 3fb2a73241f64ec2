/*
 * Tests CMonsterFamily against images built by FamilyImage. It checks the defaults of a new
 * family, reading at versions 1, 2, 3 and 9, writing a version-3 record byte for byte, and that a
 * truncated read fails without changing the family. Expected floats are compared by bit pattern
 * through Values, and WithOldDamage models the damage conversion applied to older versions.
 */
#include "rpgsystem/MonsterFamily.h"

#include "MonsterImage.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>

using MonsterTest::FamilyImage;
using MonsterTest::ReadFromBytes;
using MonsterTest::StoredFamily;
using MonsterTest::WrittenBytes;
using RpgSystem::CMonsterFamily;

namespace {

std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// The eleven base and eleven per-level values, plus HP and experience values, in the form both the
// defaults and a stored record can be compared with.
struct Values {
    float base[11];
    float perLevel[11];
    float hpBase, hpPerLevel, expFactor;
};

const Values Defaults = {
    {10.0f, 5.0f, 1.25f, 2.5f, 5.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 0.5f},
    {2.0f, 2.0f, 0.275f, 0.6875f, 1.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.1f},
    -10.0f, 8.0f, 1.0f,
};

Values StoredValues(const StoredFamily& s)
{
    Values v;
    std::memcpy(v.base, s.baseValues, sizeof v.base);
    std::memcpy(v.perLevel, s.perLevelValues, sizeof v.perLevel);
    v.hpBase = s.hpBase;
    v.hpPerLevel = s.hpPerLevel;
    v.expFactor = s.expFactor;
    return v;
}

// Versions before 3 stored damage a quarter lower.
Values WithOldDamage(Values v)
{
    // Entries 2 and 3 are scaled by 1.25 in float arithmetic; for example, a base of 1.25 becomes
    // 1.5625 and a per-level 0.275 becomes 0.34375.
    for (int i : {2, 3}) {
        v.base[i] = v.base[i] * 1.25f;
        v.perLevel[i] = v.perLevel[i] * 1.25f;
    }
    return v;
}

void ExpectValues(const CMonsterFamily& family, const Values& expected)
{
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(Bits(family.BaseValues[i]), Bits(expected.base[i])) << "base " << i;
        EXPECT_EQ(Bits(family.PerLevelValues[i]), Bits(expected.perLevel[i])) << "per level " << i;
    }
    EXPECT_EQ(Bits(family.HpBase), Bits(expected.hpBase));
    EXPECT_EQ(Bits(family.HpPerLevel), Bits(expected.hpPerLevel));
    EXPECT_EQ(Bits(family.ExpFactor), Bits(expected.expFactor));
}

}  // namespace

TEST(MonsterFamily, NewFamilyHasTheDefaults)
{
    const CMonsterFamily family;
    EXPECT_STREQ(family.Name, "");
    ExpectValues(family, Defaults);
    EXPECT_STREQ(family.Notes.GetBuffer(), "");
}

TEST(MonsterFamily, ReadsEveryVersion)
{
    const StoredFamily s;
    const struct {
        int version;
        Values expected;
        const char* notes;
    } cases[] = {
        {1, WithOldDamage(Defaults), ""},
        {2, WithOldDamage(StoredValues(s)), "Pack hunters."},
        {3, StoredValues(s), "Pack hunters."},
        {9, StoredValues(s), "Pack hunters."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        CMonsterFamily family;
        ASSERT_TRUE(ReadFromBytes(FamilyImage(c.version, s), family));
        EXPECT_STREQ(family.Name, "wolves");
        ExpectValues(family, c.expected);
        EXPECT_STREQ(family.Notes.GetBuffer(), c.notes);
    }
    // The damage defaults of a version-1 record, as the values they become.
    const Values old = WithOldDamage(Defaults);
    EXPECT_EQ(old.base[2], 1.5625f);
    EXPECT_EQ(old.base[3], 3.125f);
    EXPECT_EQ(old.perLevel[3], 0.859375f);
    EXPECT_EQ(Bits(old.perLevel[2]), Bits(0.34375f));
}

TEST(MonsterFamily, WritesTheGoldenVersion3Record)
{
    const StoredFamily s;
    CMonsterFamily family;
    ASSERT_TRUE(ReadFromBytes(FamilyImage(3, s), family));
    // The name buffer is filled with 'Z' behind the terminator, so matching the image shows the
    // written name does not depend on bytes after its end.
    std::memset(family.Name, 'Z', sizeof family.Name);
    std::strcpy(family.Name, "wolves");
    EXPECT_EQ(WrittenBytes(family), FamilyImage(3, s));
}

TEST(MonsterFamily, BrokenRecordFailsAndLeavesTheFamily)
{
    const std::string image = FamilyImage(3);
    CMonsterFamily kept;
    std::strcpy(kept.Name, "keep");
    const std::string before = WrittenBytes(kept);
    // Each prefix is read into a fresh copy of kept. The read must fail and write out the same
    // bytes as kept, so no partly read field may remain.
    for (std::size_t length = 0; length < image.size(); ++length) {
        CMonsterFamily family = kept;
        ASSERT_FALSE(ReadFromBytes(image.substr(0, length), family)) << length;
        ASSERT_EQ(WrittenBytes(family), before) << length;
    }
}

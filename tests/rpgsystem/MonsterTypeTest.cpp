/*
 * Checks CMonsterType defaults, Reset and CopyFrom, and above all its stored record format:
 * reading each stored version up to 27 and converting it to the current form, and writing only
 * version 27. Images come from MonsterImage with StoredMonster values and are fed to
 * ReadFromBytes. The result is compared either field by field or through its WrittenBytes.
 * ExpectedBalance replays, in single precision, the chain of stat and hit point rescales that
 * older versions go through, so float checks compare bit patterns. The last tests feed in bad
 * counts and lengths, which must fail and leave the record untouched, and cover the one-record
 * files of CMonsterTypeBundle::SaveMonsterFile and LoadMonsterFile.
 */
#include "rpgsystem/MonsterType.h"
#include "rpgsystem/MonsterTypeBundle.h"

#include "MonsterImage.h"
#include "support/ByteBuilder.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

using Basic::CBinFile;
using Basic::CCharString;
using MonsterTest::MonsterImage;
using MonsterTest::ReadFromBytes;
using MonsterTest::StoredMonster;
using MonsterTest::WrittenBytes;
using RpgSystem::CMonsterType;
using RpgSystem::CMonsterTypeBundle;
using Basic::EFileResult;
using TestSupport::ByteBuilder;
using TestSupport::ReadAll;
using TestSupport::TempDir;

namespace {

// Where the counted list of primary items begins in a version-27 record.
constexpr std::size_t PrimaryItemsOffset = 244;

// Floats are compared as bit patterns, so a rounding difference even in the last bit fails the
// check.
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// Converts between CCharString lists and std::string lists so that expectations can be written as
// literals.
std::vector<std::string> Texts(const std::vector<CCharString>& list)
{
    std::vector<std::string> texts;
    for (const CCharString& entry : list)
        texts.emplace_back(entry.GetBuffer());
    return texts;
}

std::vector<CCharString> TextList(const std::vector<std::string>& texts)
{
    std::vector<CCharString> list;
    for (const std::string& text : texts)
        list.emplace_back(text.c_str());
    return list;
}

// A record holding the stored values, set field by field.
CMonsterType MonsterFrom(const StoredMonster& s)
{
    // Builds the record directly, without the reader, so the writer can be checked against
    // MonsterImage(27, s) on its own.
    CMonsterType m;
    std::strcpy(m.DataName, s.dataName.c_str());
    std::strcpy(m.DisplayName, s.displayName.c_str());
    m.Sprite = s.sprite;
    m.MoveSprite = s.moveSprite;
    m.AttackSprite = s.attackSprite;
    m.Level = s.level;
    m.CreatureType = s.creatureType;
    m.Gender = s.gender;
    m.Deity = s.deity;
    m.SoulColor = s.soulColor;
    m.SpriteColor[0] = s.red;
    m.SpriteColor[1] = s.green;
    m.SpriteColor[2] = s.blue;
    m.Team = s.team;
    m.Experience = s.experience;
    std::memcpy(m.Stats, s.stats, sizeof m.Stats);
    m.MaxHP = s.maxHp;
    m.TypeFactor = s.typeFactor;
    m.MoveSpeed = s.moveSpeed;
    m.Flags = s.flags;
    m.Sight = s.sight;
    m.Behaviour = s.behaviour;
    m.SpellDelay = s.spellDelay;
    m.Aggro = s.aggro;
    m.LightRadius = s.lightRadius;
    std::strcpy(m.ChatManuscript, s.chatManuscript.c_str());
    m.AttackType = s.attackType;
    m.AttackRange = s.attackRange;
    m.RangeHitChance = s.rangeHitChance;
    m.AttackName = s.attackName;
    m.AttackSpeed = s.attackSpeed;
    m.Critical = s.critical;
    m.Fumble = s.fumble;
    m.AttackEffect = s.attackEffect.c_str();
    m.Spells = TextList(s.spells);
    m.EffectChance = s.effectChance;
    std::memcpy(m.CoinChance, s.coinChance, sizeof m.CoinChance);
    std::memcpy(m.CoinMax, s.coinMax, sizeof m.CoinMax);
    m.PrimaryItemChance = s.primaryItemChance;
    m.PrimaryItemCount = s.primaryItemCount;
    m.SecondaryItemChance = s.secondaryItemChance;
    m.SecondaryItemCount = s.secondaryItemCount;
    m.PrimaryItems = TextList(s.primaryItems);
    m.SecondaryItems = TextList(s.secondaryItems);
    m.IdleChat = TextList(s.idleChat);
    m.CombatChat = TextList(s.combatChat);
    m.DeathChat = TextList(s.deathChat);
    m.Notes = s.notes.c_str();
    return m;
}

// Only the values that the version rescales touch: the eleven stats and the hit points.
struct Balance {
    float stats[11];
    float maxHp;
};

// The stats and hit points of the stored values after the conversions of
// `v`, at the stored level 10, written out in single precision.
Balance ExpectedBalance(int v, const StoredMonster& s)
{
    // Each step applies to every version at or below its threshold, in this order, rounding to
    // float after each one. A version 1 record therefore passes through all of them.
    Balance b;
    std::memcpy(b.stats, s.stats, sizeof b.stats);
    b.maxHp = s.maxHp;
    // Versions before 2 have no stat 10, damage reduction, so it reads as 0.
    if (v < 2)
        b.stats[10] = 0.0f;
    if (v <= 18)
        for (int i : {0, 2, 3, 4})
            b.stats[i] = b.stats[i] * 1.1f;
    // Up to version 19, stats 5 to 9 are replaced by level + 2, here 10 + 2 = 12. Up to version 20
    // they then gain 3, so any version at or below 19 ends at 15.
    for (int i = 5; i <= 9; ++i) {
        if (v <= 19)
            b.stats[i] = 10.0f + 2.0f;
        if (v <= 20)
            b.stats[i] = b.stats[i] + 3.0f;
    }
    // Up to version 21, hit points are scaled by 0.8. Then, up to version 23, every stat and the
    // hit points are scaled by 1.1, with stats 3 and 2 getting a further 1.25.
    if (v <= 21)
        b.maxHp = b.maxHp * 0.8f;
    if (v <= 23) {
        for (float& stat : b.stats)
            stat = stat * 1.1f;
        b.maxHp = b.maxHp * 1.1f;
        b.stats[3] = b.stats[3] * 1.25f;
        b.stats[2] = b.stats[2] * 1.25f;
    }
    return b;
}

// Uses EXPECT rather than ASSERT, so a failed read reports its version and the caller still checks
// whatever the record holds.
CMonsterType ReadVersion(int version, const StoredMonster& s = {})
{
    CMonsterType m;
    EXPECT_TRUE(ReadFromBytes(MonsterImage(version, s), m)) << "version " << version;
    return m;
}

}  // namespace

TEST(MonsterType, NewRecordHasTheDefaults)
{
    const CMonsterType m;
    EXPECT_EQ(m.Id, 0);
    EXPECT_STREQ(m.DataName, "");
    EXPECT_EQ(m.Flags, 2u);
    EXPECT_EQ(m.Gender, 2);
    EXPECT_EQ(m.Deity, 2);
    EXPECT_EQ(m.SoulColor, 5);
    for (std::uint8_t channel : m.SpriteColor)
        EXPECT_EQ(channel, 255);
    for (float stat : m.Stats)
        EXPECT_EQ(stat, 1.0f);
    EXPECT_EQ(m.MaxHP, 10.0f);
    EXPECT_EQ(m.Experience, 1);
    EXPECT_EQ(m.MoveSpeed, 1000);
    EXPECT_EQ(m.Sight, 10);
    EXPECT_EQ(m.Behaviour, 1);
    EXPECT_EQ(m.Aggro, 30);
    EXPECT_EQ(m.AttackRange, 1);
    EXPECT_EQ(m.RangeHitChance, 100);
    EXPECT_EQ(m.AttackSpeed, 5000);
    // 0.1f is not exact in binary, so the bits of 0.1f itself are the expected value.
    EXPECT_EQ(Bits(m.Critical), Bits(0.1f));
    EXPECT_EQ(Bits(m.Fumble), Bits(0.1f));
    EXPECT_EQ(m.PrimaryItemCount, 1);
    EXPECT_STREQ(m.Notes.GetBuffer(), "");
}

TEST(MonsterType, ResetRestoresDefaultsButKeepsId)
{
    CMonsterType m = MonsterFrom({});
    m.Id = 9;
    m.Reset();
    // Comparing written bytes covers every stored field at once; the Id is not among those bytes
    // and must survive the reset.
    EXPECT_EQ(WrittenBytes(m), WrittenBytes(CMonsterType()));
    EXPECT_EQ(m.Id, 9);
}

TEST(MonsterType, CopyFromCopiesEverythingButId)
{
    CMonsterType source = MonsterFrom({});
    source.Id = 4;
    CMonsterType target;
    // Five spells against the source's three show that CopyFrom replaces lists rather than
    // overwriting entries in place.
    target.Spells = TextList({"a", "b", "c", "d", "e"});
    target.Id = 11;
    target.CopyFrom(source);
    EXPECT_EQ(Texts(target.Spells), (std::vector<std::string>{"fireball", "heal", "haste"}));
    EXPECT_EQ(WrittenBytes(target), WrittenBytes(source));
    EXPECT_EQ(target.Id, 11);

    // Copying a record onto itself must leave it unchanged.
    target.CopyFrom(target);
    EXPECT_EQ(WrittenBytes(target), WrittenBytes(source));
}

TEST(MonsterType, StatNames)
{
    EXPECT_STREQ(CMonsterType::GetStatName(0), "Attack Rating");
    EXPECT_STREQ(CMonsterType::GetStatName(5), "Resist White");
    EXPECT_STREQ(CMonsterType::GetStatName(10), "Damage Reduction");
    // Indices outside 0 to 10 give an empty string, not null.
    EXPECT_STREQ(CMonsterType::GetStatName(-1), "");
    EXPECT_STREQ(CMonsterType::GetStatName(11), "");
}

// Every version at which the layout or a conversion changes.
class MonsterVersion : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(StoredVersions, MonsterVersion,
                         testing::Values(1, 2, 3, 5, 6, 7, 8, 9, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25,
                                         26, 27));

TEST_P(MonsterVersion, ReadsItsLayoutAndConvertsToTheCurrentForm)
{
    const int v = GetParam();
    const StoredMonster s;
    const CMonsterType d;  // defaults
    // All stored values are the StoredMonster defaults, so each check below expects the stored
    // value, or, for a field the version lacks, the default record d or a converted value.
    const CMonsterType m = ReadVersion(v, s);

    EXPECT_STREQ(m.DataName, "goblin_chief");
    // Before version 15 there is no display name, and the data name is used instead.
    EXPECT_STREQ(m.DisplayName, v >= 15 ? "Goblin Chief" : "goblin_chief");
    // Before version 3 no sprite is stored. Up to version 11 the sprite number is doubled, and
    // before version 26 the move and attack sprites take the undoubled sprite.
    const int sprite = v >= 3 ? s.sprite : 0;
    EXPECT_EQ(m.Sprite, v <= 11 ? 2 * sprite : sprite);
    EXPECT_EQ(m.MoveSprite, v >= 26 ? s.moveSprite : sprite);
    EXPECT_EQ(m.AttackSprite, v >= 26 ? s.attackSprite : sprite);
    EXPECT_EQ(m.Level, s.level);
    EXPECT_EQ(m.CreatureType, s.creatureType);
    EXPECT_EQ(m.Gender, s.gender);
    EXPECT_EQ(m.Deity, s.deity);
    EXPECT_EQ(m.SoulColor, s.soulColor);
    EXPECT_EQ(m.SpriteColor[0], s.red);
    EXPECT_EQ(m.SpriteColor[1], s.green);
    EXPECT_EQ(m.SpriteColor[2], s.blue);
    EXPECT_EQ(m.Team, v >= 14 ? s.team : d.Team);
    EXPECT_EQ(m.Experience, s.experience);

    const Balance balance = ExpectedBalance(v, s);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(Bits(m.Stats[i]), Bits(balance.stats[i])) << "stat " << i;
    EXPECT_EQ(Bits(m.MaxHP), Bits(balance.maxHp));
    // Before version 25 the type factor comes from the creature type; for the default creature
    // type it is 0.25.
    EXPECT_EQ(Bits(m.TypeFactor), Bits(v >= 25 ? s.typeFactor : 0.25f));

    EXPECT_EQ(m.MoveSpeed, s.moveSpeed);
    EXPECT_EQ(m.Flags, s.flags);
    EXPECT_EQ(m.Sight, s.sight);
    EXPECT_EQ(m.Behaviour, s.behaviour);
    EXPECT_EQ(m.SpellDelay, v >= 8 ? s.spellDelay : d.SpellDelay);
    EXPECT_EQ(m.Aggro, v >= 9 ? s.aggro : d.Aggro);
    EXPECT_EQ(m.LightRadius, v >= 13 ? s.lightRadius : d.LightRadius);
    EXPECT_STREQ(m.ChatManuscript, v >= 11 ? "goblin_talk" : "");

    EXPECT_EQ(m.AttackType, s.attackType);
    EXPECT_EQ(m.AttackRange, s.attackRange);
    // The default stored attack speed of 5000 reads as 3499 before version 27, the rescale pinned
    // down by AttackSpeedScaleTruncatesTheExactProduct.
    EXPECT_EQ(m.AttackSpeed, v >= 27 ? 5000 : 3499);
    EXPECT_EQ(Bits(m.Critical), Bits(s.critical));
    EXPECT_EQ(Bits(m.Fumble), Bits(s.fumble));
    EXPECT_EQ(m.AttackName, v >= 6 ? s.attackName : d.AttackName);
    EXPECT_EQ(m.RangeHitChance, v >= 6 ? s.rangeHitChance : d.RangeHitChance);
    EXPECT_EQ(m.EffectChance, v >= 17 ? s.effectChance : d.EffectChance);

    struct Coins {
        int chance[3];
        int most[3];
    };
    // There are no coins before version 4. Versions 4 to 9 give one chance and one maximum, where
    // 123 is the stored maxima 1, 2, 3 packed as 1 * 100 + 2 * 10 + 3, the formula
    // IntegerConversionsWrapAround relies on. From version 10, all three kinds are stored.
    const Coins coins = v < 4 ? Coins{{0, 0, 0}, {0, 0, 0}}
                        : v <= 9 ? Coins{{30, 0, 0}, {123, 0, 0}}
                                 : Coins{{10, 30, 20}, {1, 2, 3}};
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_EQ(m.CoinChance[kind], coins.chance[kind]) << "coin " << kind;
        EXPECT_EQ(m.CoinMax[kind], coins.most[kind]) << "coin " << kind;
    }

    const std::vector<std::string> none;
    // Primary item lists start at version 5, effects and spells at 7, notes at 16, chat lists at
    // 18, and secondary loot and item counts at 23; older versions keep the defaults or empty
    // lists.
    EXPECT_EQ(m.PrimaryItemChance, v >= 5 ? s.primaryItemChance : d.PrimaryItemChance);
    EXPECT_EQ(Texts(m.PrimaryItems), v >= 5 ? s.primaryItems : none);
    EXPECT_EQ(m.PrimaryItemCount, v >= 23 ? s.primaryItemCount : d.PrimaryItemCount);
    EXPECT_EQ(m.SecondaryItemChance, v >= 23 ? s.secondaryItemChance : d.SecondaryItemChance);
    EXPECT_EQ(m.SecondaryItemCount, v >= 23 ? s.secondaryItemCount : d.SecondaryItemCount);
    EXPECT_EQ(Texts(m.SecondaryItems), v >= 23 ? s.secondaryItems : none);
    EXPECT_STREQ(m.AttackEffect.GetBuffer(), v >= 7 ? "poison" : "");
    EXPECT_EQ(Texts(m.Spells), v >= 7 ? s.spells : none);
    EXPECT_STREQ(m.Notes.GetBuffer(), v >= 16 ? "Leads the raids." : "");
    EXPECT_EQ(Texts(m.IdleChat), v >= 18 ? s.idleChat : none);
    EXPECT_EQ(Texts(m.CombatChat), v >= 18 ? s.combatChat : none);
    EXPECT_EQ(Texts(m.DeathChat), v >= 18 ? s.deathChat : none);
}

TEST(MonsterType, VersionOneGoesThroughEveryConversion)
{
    // Computed independently in single precision for the stored values.
    const std::uint32_t expectedStats[11] = {0x41720000, 0x406851EC, 0x4054F5C4, 0x40E37AE2, 0x41302D0F, 0x41840000,
                                             0x41840000, 0x41840000, 0x41840000, 0x41840000, 0x00000000};
    // Versions 0 and -5 give the same bits as version 1, so versions below 1 go through the same
    // conversions as version 1.
    for (int version : {1, 0, -5}) {
        const CMonsterType m = ReadVersion(version);
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(Bits(m.Stats[i]), expectedStats[i]) << "version " << version << " stat " << i;
        EXPECT_EQ(Bits(m.MaxHP), 0x42D92F1Bu);
    }
}

TEST(MonsterType, VersionsAboveTheNewestReadAsTheNewest)
{
    // Setting the first byte to 40 relabels the record. Since it reads and writes back as the
    // plain version 27 image, versions above 27 use the version 27 layout, and the writer always
    // stores 27.
    std::string image = MonsterImage(27);
    image[0] = 40;
    CMonsterType m;
    ASSERT_TRUE(ReadFromBytes(image, m));
    EXPECT_EQ(WrittenBytes(m), MonsterImage(27));
}

TEST(MonsterType, TypeFactorOfOldRecordsFollowsTheCreatureType)
{
    const struct {
        std::uint8_t creatureType;
        float typeFactor;
    } cases[] = {{1, 0.25f}, {6, 0.1f}, {9, 0.0f}, {12, 0.0f}, {14, 0.1f}, {15, 0.0f}, {200, 0.25f}};
    for (const auto& c : cases) {
        StoredMonster s;
        s.creatureType = c.creatureType;
        EXPECT_EQ(Bits(ReadVersion(24, s).TypeFactor), Bits(c.typeFactor)) << int(c.creatureType);
        EXPECT_EQ(Bits(ReadVersion(25, s).TypeFactor), Bits(s.typeFactor));
    }
}

TEST(MonsterType, HitPointRescaleDependsOnTheLevel)
{
    // 100 hit points stored at version 21: the factors of the two rescales,
    // by level ten-steps below 50 and by (level + 100) / 100.
    const struct {
        int level;
        float maxHp;
    } cases[] = {
        {0, 100.0f * 0.75f * 1.0f},
        {9, 100.0f * 0.75f * (109 * 0.01f)},
        {19, 100.0f * 0.8f * (119 * 0.01f)},
        {20, 100.0f * 0.85f * (120 * 0.01f)},
        {39, 100.0f * 0.9f * (139 * 0.01f)},
        {49, 100.0f * 0.95f * (149 * 0.01f)},
        {50, 100.0f * 1.5f},
        {100, 100.0f * 2.0f},
        {255, 100.0f * (355 * 0.01f)},
    };
    // Level 19 falls in the 10 to 19 step, with factor 0.8, and then multiplies by 119 / 100. From
    // level 50 on, only the (level + 100) / 100 factor applies, so level 50 gives 1.5.
    for (const auto& c : cases) {
        StoredMonster s;
        s.level = static_cast<std::uint8_t>(c.level);
        s.maxHp = 100.0f;
        EXPECT_EQ(Bits(ReadVersion(21, s).MaxHP), Bits(c.maxHp)) << "level " << c.level;
    }
}

TEST(MonsterType, AttackSpeedScaleTruncatesTheExactProduct)
{
    const struct {
        std::int32_t stored;
        std::int32_t read;
    } cases[] = {{5000, 3499}, {1000, 699}, {2500, 1749}, {0, 0}, {-1, -1288490241}, {INT_MIN, 1503238528}};
    // The table pins exact results for negative values and INT_MIN as well as ordinary ones, so
    // any change in how the product is formed or truncated shows; version 27 reads the stored
    // value untouched.
    for (const auto& c : cases) {
        StoredMonster s;
        s.attackSpeed = c.stored;
        EXPECT_EQ(ReadVersion(26, s).AttackSpeed, c.read) << c.stored;
        EXPECT_EQ(ReadVersion(27, s).AttackSpeed, c.stored);
    }
}

TEST(MonsterType, IntegerConversionsWrapAround)
{
    StoredMonster s;
    // Doubling the version 9 sprite 0x8001 gives 0x10002, which wraps to 2, while the move sprite
    // keeps the undoubled value.
    s.sprite = 0x8001;
    // INT_MAX as the first coin maximum overflows the packing multiplier of 100, and the result
    // wraps instead of failing.
    s.coinMax[0] = INT_MAX;
    const CMonsterType m = ReadVersion(9, s);
    EXPECT_EQ(m.Sprite, 2);
    EXPECT_EQ(m.MoveSprite, 0x8001);
    EXPECT_EQ(m.CoinMax[0], -77);  // INT_MAX * 100 + 2 * 10 + 3, modulo 2^32
}

TEST(MonsterType, WritesTheGoldenVersion27Record)
{
    StoredMonster s;
    CMonsterType m = MonsterFrom(s);
    // Stale bytes after a terminator are never written.
    std::memset(m.DisplayName, 'Z', sizeof m.DisplayName);
    std::strcpy(m.DisplayName, "Goblin Chief");
    // Texts stored as name fields keep at most 31 bytes.
    const std::string longName(40, 'q');
    m.Spells[1] = longName.c_str();
    s.spells[1] = longName.substr(0, 31);

    // The golden image carries the 31-byte spell and the clean display name, so stale bytes or an
    // overlong name would break equality. Reading it back and writing it again must give the same
    // bytes.
    const std::string written = WrittenBytes(m);
    EXPECT_EQ(written, MonsterImage(27, s));

    CMonsterType back;
    ASSERT_TRUE(ReadFromBytes(written, back));
    EXPECT_EQ(WrittenBytes(back), written);
}

TEST(MonsterType, CountsOfZeroOrBelowReadNoEntries)
{
    // Cuts a version 27 image at the primary item list and appends a tail with count -3 for
    // primary items, INT_MIN for spells and -1 for the middle chat count. All of these must read
    // as empty lists while the read still succeeds.
    const std::string image = ByteBuilder()
                                  .raw(MonsterImage(27).substr(0, PrimaryItemsOffset))
                                  .i32(-3)
                                  .i32(2).i32(15).i32(3).i32(0)  // secondary loot, no items
                                  .name("poison").i32(INT_MIN)
                                  .str("")
                                  .i32(0).i32(-1).i32(0)
                                  .bytes();
    CMonsterType m;
    ASSERT_TRUE(ReadFromBytes(image, m));
    EXPECT_TRUE(m.PrimaryItems.empty());
    EXPECT_TRUE(m.Spells.empty());
    EXPECT_TRUE(m.CombatChat.empty());
    EXPECT_STREQ(m.AttackEffect.GetBuffer(), "poison");
}

TEST(MonsterType, HostileLengthsAndCountsFailAndLeaveTheRecord)
{
    StoredMonster s;
    // Everything before the primary item list is valid, so each case fails only on the count or
    // length it alters.
    const std::string start = MonsterImage(27, s).substr(0, PrimaryItemsOffset);
    // A valid loot section with no items, ending with the attack effect and a zero spell count, so
    // later cases can reach the notes and chat lists.
    const std::string loot = ByteBuilder().i32(0).i32(2).i32(15).i32(3).i32(0).name("poison").i32(0).bytes();
    // In order: an INT_MAX primary count; 1000 items with only 999 name fields of 32 bytes; notes
    // of length -1; notes of length 1 << 30 followed by 64 bytes; an idle chat count of
    // 0x40000000; and one combat chat line of length -8.
    const std::string cases[] = {
        ByteBuilder().raw(start).i32(INT_MAX).bytes(),
        ByteBuilder().raw(start).i32(1000).zeros(32 * 999).bytes(),
        ByteBuilder().raw(start).raw(loot).i32(-1).i32(0).i32(0).i32(0).bytes(),
        ByteBuilder().raw(start).raw(loot).i32(1 << 30).zeros(64).bytes(),
        ByteBuilder().raw(start).raw(loot).i32(0).i32(0x40000000).i32(0).i32(0).bytes(),
        ByteBuilder().raw(start).raw(loot).i32(0).i32(0).i32(1).i32(-8).bytes(),
    };
    for (const std::string& image : cases) {
        // Id 5 is not in the written bytes, so it is checked separately.
        CMonsterType m = MonsterFrom(s);
        m.Id = 5;
        const std::string before = WrittenBytes(m);
        EXPECT_FALSE(ReadFromBytes(image, m));
        EXPECT_EQ(WrittenBytes(m), before);
        EXPECT_EQ(m.Id, 5);
    }
}

TEST(MonsterType, ReadingAFileThatIsNotOpenFails)
{
    // The missing path leaves the file unopened; both reading and writing must refuse it and keep
    // the record's data.
    CBinFile missing("/nonexistent/monster.mon", "rb");
    CMonsterType m = MonsterFrom({});
    EXPECT_FALSE(m.ReadFromFile(missing));
    EXPECT_STREQ(m.DataName, "goblin_chief");
    EXPECT_FALSE(m.WriteToFile(missing));
}

TEST(MonsterFile, SavesAndLoadsOneRecord)
{
    TempDir dir;
    const std::string path = dir.Path("goblin.mon");
    // A one-record file holds just the version 27 record, with no bundle version or counts.
    EXPECT_EQ(CMonsterTypeBundle::SaveMonsterFile(path.c_str(), MonsterFrom({})), EFileResult::Done);
    EXPECT_EQ(ReadAll(path), MonsterImage(27));

    CMonsterType m;
    m.Id = 3;
    EXPECT_EQ(CMonsterTypeBundle::LoadMonsterFile(path.c_str(), m), EFileResult::Done);
    EXPECT_EQ(WrittenBytes(m), MonsterImage(27));
    // Loading keeps the Id the caller set, as Reset and CopyFrom do.
    EXPECT_EQ(m.Id, 3);
}

TEST(MonsterFile, OpenAndWriteFailuresAreReported)
{
    TempDir dir;
    CMonsterType m;
    EXPECT_EQ(CMonsterTypeBundle::LoadMonsterFile(dir.Path("missing.mon").c_str(), m), EFileResult::CannotOpen);
    // A directory given as the path is reported as CannotOpen, the same as a missing file.
    EXPECT_EQ(CMonsterTypeBundle::LoadMonsterFile(dir.Root().c_str(), m), EFileResult::CannotOpen);
    EXPECT_EQ(CMonsterTypeBundle::LoadMonsterFile(nullptr, m), EFileResult::CannotOpen);
    EXPECT_EQ(CMonsterTypeBundle::SaveMonsterFile(dir.Path("no/such/folder.mon").c_str(), m),
              EFileResult::CannotOpen);
    // /dev/full opens but every write to it fails, so the save reports Failed.
    EXPECT_EQ(CMonsterTypeBundle::SaveMonsterFile("/dev/full", m), EFileResult::Failed);
}

TEST(MonsterFile, EveryTruncatedFileFailsAndLeavesTheRecord)
{
    TempDir dir;
    const std::string image = MonsterImage(27);
    CMonsterType m;
    std::strcpy(m.DataName, "keeper");
    m.Spells = TextList({"light"});
    const std::string before = WrittenBytes(m);
    // Every cut of a valid one-record file must fail, and the record, including its spell list,
    // keeps its earlier bytes.
    for (std::size_t length = 0; length < image.size(); ++length) {
        const std::string path = dir.Write("cut.mon", image.substr(0, length));
        ASSERT_EQ(CMonsterTypeBundle::LoadMonsterFile(path.c_str(), m), EFileResult::Failed) << length;
        ASSERT_EQ(WrittenBytes(m), before) << length;
    }
}

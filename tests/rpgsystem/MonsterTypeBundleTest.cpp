/*
 * Exercises CMonsterTypeBundle's file round trip and its list operations, using images built byte
 * by byte with ByteBuilder from the MonsterImage helpers and written into a TempDir. A bundle
 * image is a version int, a monster count, that many monster records, a family count and that many
 * family records. BundleImage mixes record versions, so loading it also runs each record's own
 * conversions. Most tests first fill the bundle with FillKeptBundle, then check that a successful
 * load replaces those records while a failed one leaves them exactly as they were, as compared
 * through Snapshot. Ids run from 1 in list order and restart after Clear.
 */
#include "rpgsystem/MonsterTypeBundle.h"

#include "MonsterImage.h"
#include "support/ByteBuilder.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

using MonsterTest::FamilyImage;
using MonsterTest::MonsterImage;
using MonsterTest::StoredFamily;
using MonsterTest::StoredMonster;
using MonsterTest::WrittenBytes;
using RpgSystem::CMonsterFamily;
using RpgSystem::CMonsterType;
using RpgSystem::CMonsterTypeBundle;
using TestSupport::ByteBuilder;
using TestSupport::ReadAll;
using TestSupport::TempDir;

namespace {

// Allocates a record that the bundle takes over once AddMonsterType accepts it; if the add is
// refused, the caller still owns the record and must delete it, as the name tests do.
CMonsterType* NewMonster(const char* dataName)
{
    auto* monster = new CMonsterType;
    std::strcpy(monster->DataName, dataName);
    return monster;
}

// Same ownership as NewMonster: a refused family stays with the caller.
CMonsterFamily* NewFamily(const char* name)
{
    auto* family = new CMonsterFamily;
    std::strcpy(family->Name, name);
    return family;
}

// Stored bytes of one monster record at the given version, with every stored value except the name
// left at the StoredMonster defaults.
std::string Monster(int version, const char* dataName)
{
    StoredMonster s;
    s.dataName = dataName;
    return MonsterImage(version, s);
}

// Family counterpart of Monster; only the name differs from the StoredFamily defaults.
std::string Family(int version, const char* name)
{
    StoredFamily s;
    s.name = name;
    return FamilyImage(version, s);
}

// A bundle of three monster types and two families, of several versions.
std::string BundleImage(int bundleVersion = 1)
{
    // "Wolf" and "wolf" differ only in case, which AddMonsterType refuses but loading keeps, so
    // the duplicate tests can rely on both being present in this order.
    return ByteBuilder()
        .i32(bundleVersion)
        .i32(3)
        .raw(Monster(1, "rat"))
        .raw(Monster(18, "Wolf"))
        .raw(Monster(27, "wolf"))
        .i32(2)
        .raw(Family(1, "vermin"))
        .raw(Family(3, "beasts"))
        .bytes();
}

// Names in list order, which after a load is file order.
std::vector<std::string> DataNames(CMonsterTypeBundle& bundle)
{
    std::vector<std::string> names;
    for (const CMonsterType* monster : bundle.GetMonsterTypes())
        names.emplace_back(monster->DataName);
    return names;
}

// Ids in list order; loading BundleImage numbers its three records 1, 2, 3.
std::vector<int> Ids(CMonsterTypeBundle& bundle)
{
    std::vector<int> ids;
    for (const CMonsterType* monster : bundle.GetMonsterTypes())
        ids.push_back(monster->Id);
    return ids;
}

// What a bundle holds: its record objects, their ids and stored bytes.
struct Snapshot {
    // Holds record addresses rather than copies, so a load that put new objects with equal content
    // in place of the kept ones would still compare unequal; monsters come first, then families.
    std::vector<const void*> records;
    std::vector<int> ids;
    std::string bytes;

    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(CMonsterTypeBundle& bundle)
{
    // WrittenBytes serializes the whole bundle, so the stored content is compared byte for byte
    // alongside the addresses and ids.
    Snapshot snapshot{{}, Ids(bundle), WrittenBytes(bundle)};
    for (const CMonsterType* monster : bundle.GetMonsterTypes())
        snapshot.records.push_back(monster);
    for (const CMonsterFamily* family : bundle.GetFamilies())
        snapshot.records.push_back(family);
    return snapshot;
}

// A bundle that already holds records, one of them added after loading.
void FillKeptBundle(CMonsterTypeBundle& bundle)
{
    // Two monsters take ids 1 and 2, so the next added monster gets 3 unless a load or Clear
    // renumbers.
    bundle.AddMonsterType(NewMonster("keeper"));
    bundle.AddMonsterType(NewMonster("guard"));
    bundle.AddFamily(NewFamily("watch"));
}

}  // namespace

TEST(MonsterTypeBundle, EmptyBundleIsTwelveBytes)
{
    TempDir dir;
    const std::string path = dir.Path("empty.ymb");
    CMonsterTypeBundle bundle;
    ASSERT_EQ(bundle.SaveFile(path.c_str()), Basic::EFileResult::Done);
    // Twelve bytes: the version int 1, then a zero monster count and a zero family count.
    EXPECT_EQ(ReadAll(path), std::string("\x01\0\0\0\0\0\0\0\0\0\0\0", 12));

    FillKeptBundle(bundle);
    // Loading the empty file must still drop the three kept records, because a load replaces the
    // content rather than merging into it.
    ASSERT_EQ(bundle.LoadFile(path.c_str()), Basic::EFileResult::Done);
    EXPECT_EQ(bundle.GetMonsterTypeCount(), 0);
    EXPECT_EQ(bundle.GetFamilyCount(), 0);
}

TEST(MonsterTypeBundle, LoadingReplacesTheContentAndNumbersInFileOrder)
{
    TempDir dir;
    // Bundle version 7 loads exactly like version 1.
    for (int bundleVersion : {1, 7}) {
        CMonsterTypeBundle bundle;
        FillKeptBundle(bundle);
        ASSERT_EQ(bundle.LoadFile(dir.Write("three.ymb", BundleImage(bundleVersion)).c_str()), Basic::EFileResult::Done);
        EXPECT_EQ(DataNames(bundle), (std::vector<std::string>{"rat", "Wolf", "wolf"}));
        EXPECT_EQ(Ids(bundle), (std::vector<int>{1, 2, 3}));
        ASSERT_EQ(bundle.GetFamilyCount(), 2);
        EXPECT_STREQ(bundle.GetFamily(0)->Name, "vermin");
        // These values come from the family and monster images at their old versions and show that
        // each record went through its own reader; 3499 is the converted attack speed of the
        // version 1 rat.
        EXPECT_EQ(bundle.GetFamily(0)->BaseValues[2], 1.5625f);
        EXPECT_STREQ(bundle.GetFamily(1)->Notes.GetBuffer(), "Pack hunters.");
        EXPECT_EQ(bundle.GetMonsterTypes()[0]->AttackSpeed, 3499);

        // After a load, the next id follows the highest loaded one, 3 + 1 = 4; after Clear,
        // numbering starts again at 1.
        CMonsterType* added = NewMonster("bat");
        ASSERT_TRUE(bundle.AddMonsterType(added));
        EXPECT_EQ(added->Id, 4);
        bundle.Clear();
        added = NewMonster("bat");
        ASSERT_TRUE(bundle.AddMonsterType(added));
        EXPECT_EQ(added->Id, 1);
    }
}

TEST(MonsterTypeBundle, SavesEveryRecordAtItsNewestVersion)
{
    TempDir dir;
    CMonsterTypeBundle bundle;
    ASSERT_EQ(bundle.LoadFile(dir.Write("three.ymb", BundleImage()).c_str()), Basic::EFileResult::Done);
    const std::string saved = dir.Path("saved.ymb");
    ASSERT_EQ(bundle.SaveFile(saved.c_str()), Basic::EFileResult::Done);

    // The bundle always writes version 1 and each monster in its current form, so the expected
    // bytes are rebuilt from every loaded record instead of from the old images.
    ByteBuilder expected;
    expected.i32(1).i32(3);
    for (const CMonsterType* monster : bundle.GetMonsterTypes())
        expected.raw(WrittenBytes(*monster));
    // The version 3 family is written back byte for byte, and so is the version 27 monster checked
    // below, so those are the versions the writer produces.
    expected.i32(2).raw(WrittenBytes(*bundle.GetFamily(0))).raw(Family(3, "beasts"));
    EXPECT_EQ(ReadAll(saved), expected.bytes());
    EXPECT_EQ(WrittenBytes(*bundle.GetMonsterTypes()[2]), Monster(27, "wolf"));
}

TEST(MonsterTypeBundle, NamesAreUniqueIgnoringLetterCase)
{
    CMonsterTypeBundle bundle;
    ASSERT_TRUE(bundle.AddMonsterType(NewMonster("Goblin")));
    // A name that matches an existing one when case is ignored is refused, and the refused record
    // keeps Id 0, the value a new record starts with.
    CMonsterType* twin = NewMonster("gOBLIN");
    EXPECT_FALSE(bundle.AddMonsterType(twin));
    EXPECT_EQ(twin->Id, 0);
    delete twin;  // still the caller's
    EXPECT_FALSE(bundle.AddMonsterType(nullptr));
    EXPECT_EQ(bundle.FindMonsterType("GOBLIN"), bundle.GetMonsterTypes()[0]);
    EXPECT_EQ(bundle.FindMonsterType("Gob"), nullptr);
    // Only a to z fold: other bytes must match exactly.
    ASSERT_TRUE(bundle.AddMonsterType(NewMonster("\xE4rger")));
    EXPECT_EQ(bundle.FindMonsterType("\xC4RGER"), nullptr);

    ASSERT_TRUE(bundle.AddFamily(NewFamily("Beasts")));
    CMonsterFamily* family = NewFamily("BEASTS");
    EXPECT_FALSE(bundle.AddFamily(family));
    delete family;
    EXPECT_FALSE(bundle.AddFamily(nullptr));
    EXPECT_EQ(bundle.FindFamily("beasts"), bundle.GetFamily(0));
    // Indices out of range on either side give null rather than failing.
    EXPECT_EQ(bundle.GetFamily(-1), nullptr);
    EXPECT_EQ(bundle.GetFamily(1), nullptr);
    EXPECT_FALSE(bundle.RemoveFamily("wolves"));
    EXPECT_FALSE(bundle.RemoveFamily(nullptr));
    // RemoveFamily matches names case-insensitively, like FindFamily.
    EXPECT_TRUE(bundle.RemoveFamily("BEASTS"));
    EXPECT_EQ(bundle.GetFamilyCount(), 0);
}

TEST(MonsterTypeBundle, DuplicatesFromAFileAreFoundAndRemovedInListOrder)
{
    TempDir dir;
    CMonsterTypeBundle bundle;
    ASSERT_EQ(bundle.LoadFile(dir.Write("three.ymb", BundleImage()).c_str()), Basic::EFileResult::Done);
    // With case twins loaded, FindMonsterType returns the first in list order (id 2).
    // RemoveMonsterType by name removes that first one, after which the later twin (id 3) is
    // found.
    EXPECT_EQ(bundle.FindMonsterType("WOLF")->Id, 2);
    EXPECT_TRUE(bundle.RemoveMonsterType("wolf"));
    EXPECT_EQ(DataNames(bundle), (std::vector<std::string>{"rat", "wolf"}));
    EXPECT_EQ(bundle.FindMonsterType("WOLF")->Id, 3);
    // A missing or null name changes nothing and answers false or null.
    EXPECT_FALSE(bundle.RemoveMonsterType("bat"));
    EXPECT_FALSE(bundle.RemoveMonsterType(nullptr));
    EXPECT_EQ(bundle.FindMonsterType(nullptr), nullptr);
}

// Case duplicates come from files; deleting by identity takes the record
// given, never the first of its name.
TEST(MonsterTypeBundle, DeletesTheGivenRecordOfCaseDuplicates)
{
    TempDir dir;
    CMonsterTypeBundle bundle;
    const std::string image =
        ByteBuilder().i32(1).i32(2).raw(Monster(27, "Wolf")).raw(Monster(27, "wolf")).i32(2).raw(Family(3, "Beasts"))
            .raw(Family(3, "beasts")).bytes();
    ASSERT_EQ(bundle.LoadFile(dir.Write("twins.ymb", image).c_str()), Basic::EFileResult::Done);
    CMonsterType* second = bundle.GetMonsterTypes()[1];
    CMonsterFamily* secondFamily = bundle.GetFamily(1);

    // Deleting the second twin leaves the first even though both match by name, so deletion
    // compares addresses, not names.
    EXPECT_TRUE(bundle.DeleteMonsterType(second));
    EXPECT_EQ(DataNames(bundle), std::vector<std::string>{"Wolf"});
    EXPECT_TRUE(bundle.DeleteFamily(secondFamily));
    ASSERT_EQ(bundle.GetFamilyCount(), 1);
    EXPECT_STREQ(bundle.GetFamily(0)->Name, "Beasts");

    // Records that were never added to the bundle are refused, and both counts stay at one.
    CMonsterType stranger;
    CMonsterFamily strangerFamily;
    EXPECT_FALSE(bundle.DeleteMonsterType(&stranger));
    EXPECT_FALSE(bundle.DeleteMonsterType(nullptr));
    EXPECT_FALSE(bundle.DeleteFamily(&strangerFamily));
    EXPECT_FALSE(bundle.DeleteFamily(nullptr));
    EXPECT_EQ(bundle.GetMonsterTypeCount(), 1);
    EXPECT_EQ(bundle.GetFamilyCount(), 1);
}

TEST(MonsterTypeBundle, EveryTruncatedFileFailsAndLeavesTheBundle)
{
    TempDir dir;
    const std::string image = BundleImage();
    CMonsterTypeBundle bundle;
    FillKeptBundle(bundle);
    const Snapshot before = Take(bundle);
    // Every prefix of the image, from empty to one byte short, must fail; this covers cuts inside
    // the header, inside each record and between records.
    for (std::size_t length = 0; length < image.size(); ++length) {
        const std::string path = dir.Write("cut.ymb", image.substr(0, length));
        ASSERT_EQ(bundle.LoadFile(path.c_str()), Basic::EFileResult::Failed) << length;
        // The snapshot includes record addresses, so a failed load must neither replace nor
        // renumber the kept records.
        ASSERT_TRUE(Take(bundle) == before) << length;
    }
    CMonsterType* added = NewMonster("bat");
    ASSERT_TRUE(bundle.AddMonsterType(added));
    // Numbering continues from the two kept monsters, 2 + 1 = 3, so the failed loads also left the
    // next id alone.
    EXPECT_EQ(added->Id, 3);
}

TEST(MonsterTypeBundle, HostileCountsFailAndLeaveTheBundle)
{
    TempDir dir;
    const std::string rat = Monster(27, "rat");
    // Each image claims more than it holds: a monster count of INT_MAX with one record, a count of
    // 2 with one record, a family count of INT_MAX, and a death chat line of 1 << 30 bytes.
    const std::string cases[] = {
        ByteBuilder().i32(1).i32(INT_MAX).raw(rat).i32(0).bytes(),
        ByteBuilder().i32(1).i32(2).raw(rat).i32(0).bytes(),
        ByteBuilder().i32(1).i32(0).i32(INT_MAX).raw(Family(3, "a")).bytes(),
        // the death chat list, last in the record, with one huge line
        ByteBuilder().i32(1).i32(1).raw(rat.substr(0, rat.size() - 15)).i32(1).i32(1 << 30).i32(0).bytes(),
    };
    for (const std::string& image : cases) {
        CMonsterTypeBundle bundle;
        FillKeptBundle(bundle);
        const Snapshot before = Take(bundle);
        EXPECT_EQ(bundle.LoadFile(dir.Write("hostile.ymb", image).c_str()), Basic::EFileResult::Failed);
        EXPECT_TRUE(Take(bundle) == before);
    }
}

TEST(MonsterTypeBundle, CountsOfZeroOrBelowReadNoRecords)
{
    TempDir dir;
    CMonsterTypeBundle bundle;
    FillKeptBundle(bundle);
    // A negative monster count and an INT_MIN family count both read as empty lists; the load
    // succeeds and still clears the kept records.
    ASSERT_EQ(bundle.LoadFile(dir.Write("none.ymb", ByteBuilder().i32(1).i32(-4).i32(INT_MIN).bytes()).c_str()), Basic::EFileResult::Done);
    EXPECT_EQ(bundle.GetMonsterTypeCount(), 0);
    EXPECT_EQ(bundle.GetFamilyCount(), 0);
}

TEST(MonsterTypeBundle, FailedOpensAndSavesAnswerFalse)
{
    TempDir dir;
    CMonsterTypeBundle bundle;
    // Null and missing paths give CannotOpen; /dev/full opens but rejects writes, so saving to it
    // gives Failed instead.
    EXPECT_EQ(bundle.LoadFile(nullptr), Basic::EFileResult::CannotOpen);
    EXPECT_EQ(bundle.LoadFile(dir.Path("missing.ymb").c_str()), Basic::EFileResult::CannotOpen);
    EXPECT_EQ(bundle.SaveFile(nullptr), Basic::EFileResult::CannotOpen);
    EXPECT_EQ(bundle.SaveFile(dir.Path("no/folder.ymb").c_str()), Basic::EFileResult::CannotOpen);
    EXPECT_EQ(bundle.SaveFile("/dev/full"), Basic::EFileResult::Failed);
}

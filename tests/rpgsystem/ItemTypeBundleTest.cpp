/*
 * Tests how CItemTypeBundle loads item types, item families and shops, including which of these
 * lists the bundle's leading version makes it read. It also tests the CItemTypeFamily and
 * CItemShop record readers on their own. Images come from the ItemImages builders, edited where
 * needed by WithInt32Before. The LoadedItemBundle fixture checks that a failed load keeps the one
 * item it loaded and leaves families and shops empty.
 */
#include "rpgsystem/ItemTypeBundle.h"

#include "support/ItemImages.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using ItemImages::AppendFamily;
using ItemImages::AppendItem;
using ItemImages::AppendShop;
using ItemImages::Bits;
using ItemImages::FileOf;
using ItemImages::StoredFamily;
using ItemImages::StoredItem;
using ItemImages::StoredShop;
using RpgSystem::CItemShop;
using RpgSystem::CItemTypeBundle;
using RpgSystem::CItemTypeFamily;
using TestSupport::ByteBuilder;
using TestSupport::TempDir;

namespace {

// A weapon (main category 1) with Short2 of 1000. When stored at version 1, that reads back as
// 699, as the mixed-bundle test checks.
StoredItem Club()
{
    StoredItem club;
    club.name = "Club";
    club.mainCategory = 1;
    club.short2 = 1000;
    return club;
}

StoredShop Smithy()
{
    // One craft recipe of six names; every other shop field keeps its StoredShop default.
    StoredShop shop;
    shop.craftRecepies = {{"Tongs", "Bellows", "Coal", "Iron", "Water", "Sand"}};
    return shop;
}

// The shortest shop record.
StoredShop EmptyShop()
{
    // All four lists are cleared, so the record holds only its fixed fields and empty lists.
    StoredShop shop;
    shop.items1.clear();
    shop.items2.clear();
    shop.craftRecepies.clear();
    shop.string.clear();
    return shop;
}

// A version-3 bundle: a version-1 weapon and a version-10 item, families of
// versions 1 and 2, one shop.
std::string MixedBundle(int bundleVersion = 3)
{
    ByteBuilder b;
    // The bundle version, then the item count; further counts follow at 304 (two families) and 309
    // (one shop), each before its own records.
    b.i32(bundleVersion).i32(2);
    AppendItem(b, 1, Club());
    AppendItem(b, 10, StoredItem());
    b.i32(2);
    StoredFamily older;
    older.name = "Older";
    AppendFamily(b, 1, older);
    AppendFamily(b, 2, StoredFamily());
    b.i32(1);
    return AppendShop(b, Smithy()).bytes();
}

// The image with the int32 stored right before the first `marker` replaced;
// `skipped` more bytes back for a count followed by a record's version.
std::string WithInt32Before(std::string image, const std::string& marker, std::int32_t value, std::size_t skipped = 0)
{
    const std::size_t at = image.find(marker);
    EXPECT_NE(at, std::string::npos);
    EXPECT_GE(at, 4 + skipped);
    ByteBuilder b;
    b.i32(value);
    // For example, with marker "Club" and skipped set to 4, this replaces the item count, because
    // that count is followed by the first record's version and then its name.
    return image.replace(at - 4 - skipped, 4, b.bytes());
}

// A bundle holding the one item "Keep", to show that failed reads leave it.
class LoadedItemBundle : public testing::Test {
protected:
    void SetUp() override
    {
        StoredItem keep;
        keep.name = "Keep";
        ByteBuilder b;
        b.i32(1).i32(1);
        // A version-1 bundle stores only item types, so after setup Families and Shops are empty
        // and ExpectUnchanged can require that they stay so.
        ASSERT_EQ(bundle.LoadFile(dir.Write("keep.yib", AppendItem(b, 10, keep).bytes()).c_str()), Basic::EFileResult::Done);
        kept = bundle.ItemTypes[0];
    }

    void ExpectUnchanged()
    {
        ASSERT_EQ(bundle.ItemTypes.size(), 1u);
        EXPECT_EQ(bundle.ItemTypes[0], kept);
        EXPECT_STREQ(bundle.ItemTypes[0]->Name, "Keep");
        EXPECT_TRUE(bundle.Families.empty());
        EXPECT_TRUE(bundle.Shops.empty());
    }

    TempDir dir;
    CItemTypeBundle bundle;
    const RpgSystem::CItemType* kept = nullptr;
};

}  // namespace

TEST(ItemTypeFamily, ReadsTheLaterTripleFirst)
{
    // String is preset to "kept" so the test can tell that a version-1 record leaves it untouched.
    // Only version 2 and later overwrite it with "edged".
    for (int version : {1, 2, 3}) {
        SCOPED_TRACE(version);
        ByteBuilder b;
        FileOf in(AppendFamily(b, version, StoredFamily()).i32(0x5EED).bytes());
        CItemTypeFamily family;
        family.String = "kept";
        ASSERT_TRUE(family.ReadFromFile(in.file));
        EXPECT_STREQ(family.Name, "Blades");
        EXPECT_STREQ(family.String.GetBuffer(), version >= 2 ? "edged" : "kept");
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(family.Ints1[i], 1 + i);
            EXPECT_EQ(family.Ints2[i], 4 + i);
            EXPECT_EQ(family.Ints3[i], 7 + i);
            EXPECT_EQ(family.Ints4[i], 10 + i);
            EXPECT_EQ(family.Ints5[i], 13 + i);
            EXPECT_EQ(family.Ints6[i], 16 + i);
        }
        EXPECT_EQ(Bits(family.Float1), Bits(2.5f));
        EXPECT_EQ(family.Int1, 1100);
        EXPECT_EQ(family.Int2, 1200);
        // The sentinel shows the family reader consumed exactly one record at each version.
        EXPECT_EQ(in.file.ReadInt(), 0x5EED);
    }
}

TEST(ItemShop, ReadsTheStoredOrderAndTotalsTheFirstList)
{
    ByteBuilder b;
    FileOf in(AppendShop(b, Smithy()).i32(0x5EED).bytes());
    CItemShop shop;
    ASSERT_TRUE(shop.ReadFromFile(in.file));
    EXPECT_STREQ(shop.Name, "Smithy");
    EXPECT_EQ(shop.Int1, 3);
    EXPECT_EQ(Bits(shop.Float1), Bits(1.25f));
    EXPECT_EQ(Bits(shop.Float2), Bits(0.5f));
    ASSERT_EQ(shop.Items1.size(), 2u);
    EXPECT_STREQ(shop.Items1[1]->ItemName, "Hammer");
    EXPECT_EQ(shop.Items1[1]->Count, 5);
    ASSERT_EQ(shop.Items2.size(), 1u);
    EXPECT_STREQ(shop.Items2[0]->ItemName, "Anvil");
    // Total is expected to be the sum of the Items1 counts; the next test checks this with two
    // known counts.
    EXPECT_EQ(shop.Total, 7);
    EXPECT_EQ(shop.Int2, 8);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(shop.Ints1[i], i + 1);
    EXPECT_EQ(shop.Int3, 9);
    EXPECT_EQ(shop.Int4, 10);
    EXPECT_EQ(shop.Int5, 11);
    ASSERT_EQ(shop.CraftRecepies.size(), 1u);
    EXPECT_STREQ(shop.CraftRecepies[0]->Names[0], "Tongs");
    EXPECT_STREQ(shop.CraftRecepies[0]->Names[5], "Sand");
    EXPECT_EQ(shop.Int6, 12);
    EXPECT_EQ(Bits(shop.Float3), Bits(2.75f));
    EXPECT_EQ(shop.Int7, 13);
    EXPECT_STREQ(shop.String.GetBuffer(), "open");
    EXPECT_EQ(in.file.ReadInt(), 0x5EED);
}

TEST(ItemShop, TotalWrapsAroundWithoutOverflow)
{
    StoredShop stored;
    stored.items1 = {{"Many", INT_MAX}, {"Two", 2}};
    ByteBuilder b;
    FileOf in(AppendShop(b, stored).bytes());
    CItemShop shop;
    ASSERT_TRUE(shop.ReadFromFile(in.file));
    // INT_MAX plus 2 must wrap to INT_MIN + 1, that is 2147483647 + 2 giving -2147483647, rather
    // than being clamped or rejected.
    EXPECT_EQ(shop.Total, INT_MIN + 1);
}

TEST(ItemTypeBundle, ReadsRecordsOfMixedVersions)
{
    TempDir dir;
    CItemTypeBundle bundle;
    ASSERT_EQ(bundle.LoadFile(dir.Write("mixed.yib", MixedBundle()).c_str()), Basic::EFileResult::Done);

    ASSERT_EQ(bundle.GetItemTypes().size(), 2u);
    const RpgSystem::CItemType& club = *bundle.ItemTypes[0];
    EXPECT_STREQ(club.Name, "Club");
    // The version-1 club reads with SecondName equal to its name. Float1 is stored as 1.5 and
    // reads as 1.125, which is three quarters of it, and Short2 1000 reads as 699.
    EXPECT_STREQ(club.SecondName, "Club");
    EXPECT_EQ(club.Int1, 123);
    EXPECT_EQ(Bits(club.Float1), Bits(1.125f));
    EXPECT_EQ(club.Short2, 699);
    EXPECT_STREQ(bundle.ItemTypes[1]->Name, "Lantern");
    EXPECT_EQ(bundle.ItemTypes[1]->Int5, 99);

    ASSERT_EQ(bundle.Families.size(), 2u);
    EXPECT_STREQ(bundle.Families[0]->Name, "Older");
    // The version-1 family stores no String, so it keeps the empty default; the version-2 family
    // reads "edged".
    EXPECT_STREQ(bundle.Families[0]->String.GetBuffer(), "");
    EXPECT_STREQ(bundle.Families[1]->String.GetBuffer(), "edged");

    ASSERT_EQ(bundle.Shops.size(), 1u);
    EXPECT_EQ(bundle.Shops[0]->Total, 7);
}

// Each record is the shortest of its kind, so every list may end the file.
TEST(ItemTypeBundle, BundleVersionDecidesTheLists)
{
    // Version 1 must end right after its item types, so trailing lists make the load fail. Version
    // 2 needs exactly a family list, version 3 needs both a family list and a shop list, and
    // version 4 reads both. A failed load into a fresh bundle leaves every list empty, even lists
    // that were read before the failure.
    struct Case {
        int version;
        bool storesFamilies;
        bool storesShops;
        bool read;
        std::size_t families;
        std::size_t shops;
    } cases[] = {
        {1, false, false, true, 0, 0},
        {1, true, true, false, 0, 0},  // a version-1 bundle ends after its item types
        {2, true, false, true, 1, 0},
        {2, false, false, false, 0, 0},
        {3, true, false, false, 0, 0},
        {4, true, true, true, 1, 1},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << ", families " << c.storesFamilies
                                        << ", shops " << c.storesShops);
        ByteBuilder b;
        // Every case stores its one item at item version 2, so only the bundle version varies.
        AppendItem(b.i32(c.version).i32(1), 2, StoredItem());
        if (c.storesFamilies)
            AppendFamily(b.i32(1), 1, StoredFamily());
        if (c.storesShops)
            AppendShop(b.i32(1), EmptyShop());
        CItemTypeBundle bundle;
        EXPECT_EQ(bundle.LoadFile(dir.Write("v.yib", b.bytes()).c_str()) == Basic::EFileResult::Done, c.read);
        EXPECT_EQ(bundle.ItemTypes.size(), c.read ? 1u : 0u);
        EXPECT_EQ(bundle.Families.size(), c.families);
        EXPECT_EQ(bundle.Shops.size(), c.shops);
    }
}

TEST_F(LoadedItemBundle, EveryTruncationFailsAndLeavesTheBundle)
{
    const std::string image = MixedBundle();
    // Every proper prefix of the mixed image must fail, from the empty file to one byte short.
    for (std::size_t length = 0; length < image.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_EQ(bundle.LoadFile(dir.Write("cut.yib", image.substr(0, length)).c_str()), Basic::EFileResult::Failed);
        ExpectUnchanged();
    }
}

TEST_F(LoadedItemBundle, HostileNumbersFailAndLeaveTheBundle)
{
    const std::string image = MixedBundle();
    const std::string x32(32, 'x');
    // Counts come before a record's version, so their markers sit 4 bytes further on than the
    // count itself.
    constexpr std::size_t VersionBytes = 4;
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"item count", WithInt32Before(image, "Club", INT_MAX, VersionBytes)},
        {"recepy count", WithInt32Before(image, x32, INT_MAX)},
        {"string length", WithInt32Before(image, "first", INT_MAX)},
        {"negative string length", WithInt32Before(image, "first", -1)},
        {"family count", WithInt32Before(image, "Older", 0x10000000, VersionBytes)},
        {"family string length", WithInt32Before(image, "edged", INT_MAX)},
        {"shop count", WithInt32Before(image, "Smithy", INT_MAX, VersionBytes)},
        {"shop item count", WithInt32Before(image, "Nail", INT_MAX)},
        {"craft count", WithInt32Before(image, "Tongs", INT_MAX)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(bundle.LoadFile(dir.Write("bad.yib", c.bytes).c_str()), Basic::EFileResult::Failed);
        ExpectUnchanged();
    }
    // Unopenable paths, and a null path, report CannotOpen and keep the bundle.
    EXPECT_EQ(bundle.LoadFile(dir.Path("missing.yib").c_str()), Basic::EFileResult::CannotOpen);
    EXPECT_EQ(bundle.LoadFile(nullptr), Basic::EFileResult::CannotOpen);
    ExpectUnchanged();
}

TEST_F(LoadedItemBundle, CountsBelowOneReadNothing)
{
    ByteBuilder b;
    // A version-3 bundle whose item, family and shop counts are 0, -1 and INT_MIN. It loads as
    // three empty lists and so drops "Keep".
    b.i32(3).i32(0).i32(-1).i32(INT_MIN);
    ASSERT_EQ(bundle.LoadFile(dir.Write("empty.yib", b.bytes()).c_str()), Basic::EFileResult::Done);
    EXPECT_TRUE(bundle.ItemTypes.empty());
    EXPECT_TRUE(bundle.Families.empty());
    EXPECT_TRUE(bundle.Shops.empty());
}

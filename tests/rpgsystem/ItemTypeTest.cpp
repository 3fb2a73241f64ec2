/*
 * Tests CItemType::ReadFromFile on the StoredItem image at stored versions 0 to 11. It checks the
 * fields every version shares, the fields that appear or change at later versions, exact recipe
 * bytes, and conversion of old weapons. It also checks that a failed read leaves an earlier record
 * as it was. Each read goes through a FileOf file built from AppendItem bytes, and a trailing
 * sentinel checks that each layout is consumed exactly.
 */
#include "rpgsystem/ItemType.h"

#include "support/ItemImages.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

using ItemImages::AppendItem;
using ItemImages::Bits;
using ItemImages::FileOf;
using ItemImages::StoredItem;
using RpgSystem::CItemType;
using TestSupport::ByteBuilder;

namespace {

constexpr std::int32_t Sentinel = 0x5EED;

// The values the default StoredItem reads as at every version tested here.
void ExpectFieldsOfEveryVersion(const CItemType& item)
{
    EXPECT_STREQ(item.Name, "Lantern");
    EXPECT_EQ(item.MainCategory, 13);
    EXPECT_EQ(item.SubCategory, 1);
    EXPECT_EQ((std::array{item.Shorts[0], item.Shorts[1], item.Shorts[2]}), (std::array<std::uint16_t, 3>{1, 2, 3}));
    EXPECT_EQ((std::array{item.Bytes1[0], item.Bytes1[1], item.Bytes1[2]}), (std::array<std::uint8_t, 3>{4, 5, 6}));
    EXPECT_EQ(item.Level, 42);
    EXPECT_EQ(Bits(item.Float1), Bits(1.5f));
    EXPECT_EQ(Bits(item.Float2), Bits(-2.25f));
    EXPECT_EQ(item.Int2, 11);
    EXPECT_EQ(item.Int3, -12);
    EXPECT_EQ((std::array{item.Bytes3[0], item.Bytes3[1], item.Bytes3[2]}), (std::array<std::uint8_t, 3>{13, 14, 15}));
    EXPECT_EQ(item.Short1, 1600);
    EXPECT_EQ(item.Short2, 1700);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(item.Pairs[i][0], 2 * i + 1);
        EXPECT_EQ(item.Pairs[i][1], 2 * i + 2);
    }
    EXPECT_STREQ(item.Text1, "Wick");
    EXPECT_STREQ(item.Text2, "Oil");
}

}  // namespace

// Main category 13 takes no weapon conversion, so every stored value shows.
TEST(ItemType, ReadsEveryVersionsLayout)
{
    // Each row is what the default StoredItem reads as at one version. For example, Int1 reads 123
    // up to version 1, 60000 at version 2 and -5 from version 3. Bytes2 equals Bytes1 until
    // version 4, recipes and String1 start at 5, String2 at 6, Int4 changes from 100 to 77 at 7,
    // and Int5 starts at 9.
    struct Case {
        int version;
        const char* secondName;
        std::array<std::uint8_t, 3> bytes2;
        std::int32_t int1;
        std::int32_t int4;
        std::size_t recepies1;
        std::size_t recepies2;
        const char* string1;
        const char* string2;
        std::int32_t int5;
    } cases[] = {
        {0, "Lantern", {4, 5, 6}, 123, 100, 0, 0, "", "", 0},
        {1, "Lantern", {4, 5, 6}, 123, 100, 0, 0, "", "", 0},
        {2, "Lantern", {4, 5, 6}, 60000, 100, 0, 0, "", "", 0},
        {3, "Lantern", {4, 5, 6}, -5, 100, 0, 0, "", "", 0},
        {4, "Lantern", {7, 8, 9}, -5, 100, 0, 0, "", "", 0},
        {5, "Glow", {7, 8, 9}, -5, 100, 1, 2, "first", "", 0},
        {6, "Glow", {7, 8, 9}, -5, 100, 1, 2, "first", "second", 0},
        {7, "Glow", {7, 8, 9}, -5, 77, 1, 2, "first", "second", 0},
        {8, "Glow", {7, 8, 9}, -5, 77, 1, 2, "first", "second", 0},
        {9, "Glow", {7, 8, 9}, -5, 77, 1, 2, "first", "second", 99},
        {10, "Glow", {7, 8, 9}, -5, 77, 1, 2, "first", "second", 99},
        {11, "Glow", {7, 8, 9}, -5, 77, 1, 2, "first", "second", 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        ByteBuilder b;
        AppendItem(b, c.version, StoredItem()).i32(Sentinel);
        FileOf in(b.bytes());
        CItemType item;
        ASSERT_TRUE(item.ReadFromFile(in.file));
        ExpectFieldsOfEveryVersion(item);
        EXPECT_STREQ(item.SecondName, c.secondName);
        EXPECT_EQ((std::array{item.Bytes2[0], item.Bytes2[1], item.Bytes2[2]}), c.bytes2);
        EXPECT_EQ(item.Int1, c.int1);
        EXPECT_EQ(item.Int4, c.int4);
        EXPECT_EQ(item.Recepies1.size(), c.recepies1);
        EXPECT_EQ(item.Recepies2.size(), c.recepies2);
        EXPECT_STREQ(item.String1.GetBuffer(), c.string1);
        EXPECT_STREQ(item.String2.GetBuffer(), c.string2);
        EXPECT_EQ(item.Int5, c.int5);
        // The sentinel must follow directly, with no read failure, so each version's layout is
        // consumed exactly.
        EXPECT_EQ(in.file.ReadInt(), Sentinel);
        EXPECT_FALSE(in.file.Failed());
    }
}

TEST(ItemType, KeepsRecepyBytesExactly)
{
    ByteBuilder b;
    FileOf in(AppendItem(b, 10, StoredItem()).bytes());
    CItemType item;
    ASSERT_TRUE(item.ReadFromFile(in.file));
    ASSERT_EQ(item.Recepies1.size(), 1u);
    const std::string first(32, 'x');
    std::string second("ore\0junk", 8);
    second.resize(32, '\0');
    // All 32 bytes are compared with memcmp. The first field has no terminator, and the second has
    // bytes after an embedded NUL ("ore\0junk"); a string comparison would stop early and miss
    // lost bytes.
    EXPECT_EQ(std::memcmp(item.Recepies1[0].First, first.data(), 32), 0);
    EXPECT_EQ(std::memcmp(item.Recepies1[0].Second, second.data(), 32), 0);
    ASSERT_EQ(item.Recepies2.size(), 2u);
    EXPECT_STREQ(item.Recepies2[1].First, "c");
    EXPECT_STREQ(item.Recepies2[1].Second, "d");
}

TEST(ItemType, ConvertsOldWeapons)
{
    // For weapons (category 1) up to version 7, Float1 and Float2 read at three quarters: 4
    // becomes 3 and -1 becomes -0.75. Up to version 9, Short2 shrinks to just under 0.7 and is
    // truncated: 1000 becomes 699, 65535 becomes 45874 and 1 becomes 0. Version 10, or any other
    // category, reads the stored values unchanged.
    struct Case {
        int version;
        std::int32_t mainCategory;
        std::uint16_t storedShort2;
        float float1;
        float float2;
        std::uint16_t short2;
    } cases[] = {
        {1, 1, 1000, 3.0f, -0.75f, 699},
        {7, 1, 1000, 3.0f, -0.75f, 699},
        {8, 1, 1000, 4.0f, -1.0f, 699},
        {9, 1, 1000, 4.0f, -1.0f, 699},
        {9, 1, 65535, 4.0f, -1.0f, 45874},
        {9, 1, 1, 4.0f, -1.0f, 0},
        {10, 1, 1000, 4.0f, -1.0f, 1000},
        {7, 0, 1000, 4.0f, -1.0f, 1000},
        {9, 2, 1000, 4.0f, -1.0f, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << ", category " << c.mainCategory);
        StoredItem stored;
        stored.mainCategory = c.mainCategory;
        stored.float1 = 4.0f;
        stored.float2 = -1.0f;
        stored.short2 = c.storedShort2;
        ByteBuilder b;
        FileOf in(AppendItem(b, c.version, stored).bytes());
        CItemType item;
        ASSERT_TRUE(item.ReadFromFile(in.file));
        EXPECT_EQ(Bits(item.Float1), Bits(c.float1));
        EXPECT_EQ(Bits(item.Float2), Bits(c.float2));
        EXPECT_EQ(item.Short2, c.short2);
    }
}

TEST(ItemType, FailedReadLeavesTheRecord)
{
    ByteBuilder b;
    const std::string image = AppendItem(b, 10, StoredItem()).bytes();
    CItemType item;
    FileOf whole(image);
    ASSERT_TRUE(item.ReadFromFile(whole.file));

    StoredItem other;
    other.name = "Other";
    ByteBuilder shortened;
    // Same layout as image with a different name, cut one byte short, so the read fails only at
    // its very end.
    FileOf in(AppendItem(shortened, 10, other).bytes().substr(0, image.size() - 1));
    EXPECT_FALSE(item.ReadFromFile(in.file));
    // Name and Int5 keep the earlier record's values, so nothing read before the failure may reach
    // the record.
    EXPECT_STREQ(item.Name, "Lantern");
    EXPECT_EQ(item.Int5, 99);

    // A file whose open failed must also make the read return false and leave the record alone.
    Basic::CBinFile closed("/nonexistent/item.bin", "rb");
    EXPECT_FALSE(item.ReadFromFile(closed));
    EXPECT_STREQ(item.Name, "Lantern");
}

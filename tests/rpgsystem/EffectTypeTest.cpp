/*
 * Tests how CEffectType reads each stored version's layout and how CEffectTypeBundle loads a whole
 * file. A bundle file is a leading int32 of 1, a record count, and then that many records. Each
 * test builds a byte image with ByteBuilder and AppendEffect, writes it to a temporary directory
 * and reads it back through Basic::CBinFile. A sentinel written after a single record checks that
 * the reader stopped exactly at the record's end. The LoadedEffectBundle fixture checks that a
 * load which fails keeps the bundle's earlier record, down to the same pointer.
 */
#include "rpgsystem/EffectType.h"
#include "rpgsystem/EffectTypeBundle.h"

#include "support/ByteBuilder.h"
#include "support/EffectImages.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <string>

using RpgSystem::CEffectType;
using RpgSystem::CEffectTypeBundle;
using TestSupport::ByteBuilder;
using TestSupport::TempDir;
using EffectImages::AppendEffect;
using EffectImages::StoredEffect;

namespace {

// Written after a record; reading it back afterwards proves the record reader consumed neither
// fewer nor more bytes than the record holds.
constexpr std::int32_t Sentinel = 0x5EED;

// Compares floats by bit pattern, so 0.0 and -0.0 count as different and no tolerance hides a
// conversion that is off by one unit in the last place.
std::uint32_t Bits(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// Copies a fixed C array into a std::array so that EXPECT_EQ can compare and print a whole array
// at once.
template <int N>
std::array<std::int32_t, N> ToArray(const std::int32_t (&values)[N])
{
    std::array<std::int32_t, N> result;
    std::copy(values, values + N, result.begin());
    return result;
}

// Builds a bundle image with one record per listed version, in the order given. Records are named
// Effect0, Effect1 and so on; for example, {12, 5, 1} gives three records, and Effect1 is stored
// at version 5.
std::string Bundle(std::initializer_list<int> versions)
{
    ByteBuilder b;
    b.i32(1).i32(static_cast<std::int32_t>(versions.size()));
    int n = 0;
    for (int version : versions)
        AppendEffect(b, version, {"Effect" + std::to_string(n++)});
    return b.bytes();
}

// dir is declared before file, so it is built first and file's initializer can write into it. In
// reverse order the initializer would call Write on a TempDir that does not exist yet.
struct FileOf {
    explicit FileOf(const std::string& bytes) : file(dir.Write("effect.bin", bytes).c_str(), "rb") {}
    TempDir dir;
    Basic::CBinFile file;
};

// A bundle holding the one effect "Keep", to show that failed reads leave it.
class LoadedEffectBundle : public testing::Test {
protected:
    // An ASSERT inside SetUp ends the test before its body runs, so every test starts from a
    // bundle that really holds "Keep".
    void SetUp() override
    {
        ByteBuilder b;
        b.i32(1).i32(1);
        ASSERT_EQ(bundle.LoadFile(dir.Write("keep.yeb", AppendEffect(b, 12, {"Keep"}).bytes()).c_str()), Basic::EFileResult::Done);
        // The pointer is kept rather than a copy, so ExpectUnchanged also fails when a load
        // rebuilds the list with an equal record.
        kept = bundle.EffectTypes[0];
    }

    void ExpectUnchanged()
    {
        ASSERT_EQ(bundle.GetCount(), 1);
        EXPECT_EQ(bundle.EffectTypes[0], kept);
        EXPECT_STREQ(bundle.EffectTypes[0]->Name, "Keep");
    }

    TempDir dir;
    CEffectTypeBundle bundle;
    const CEffectType* kept = nullptr;
};

}  // namespace

// Each row is what the same StoredEffect reads as at one version. A column changes at the version
// where the stored layout or its conversion changes. For example, Int9 stays 0 until version 3,
// String stays empty until version 7, and Int7 reads 349 and then 699 until version 12 stores 1000
// unchanged.
TEST(EffectType, ReadsEveryVersionsLayout)
{
    using I3 = std::array<std::int32_t, 3>;
    using I5 = std::array<std::int32_t, 5>;
    using I6 = std::array<std::int32_t, 6>;
    const I3 none3{};
    const I3 ints1{81, 82, 83};
    const I3 ints2{91, 92, 93};
    // Versions 4 and 5 fill only the first three entries of Ints3, all with 7; from version 6 all
    // five stored values appear.
    const I5 single{7, 7, 7, 0, 0};
    const I5 full{231, 232, 233, 234, 235};
    const I6 ints4{251, 252, 253, 254, 255, 256};
    struct Case {
        int version;
        const char* secondName;
        I3 ints1;
        I3 ints2;
        I3 int5To7;
        float float1;
        I5 ints3;
        std::int32_t int9;
        I6 ints4;
        const char* string;
        std::int32_t int13;
        std::int32_t int14;
        std::int32_t int2;
    } cases[] = {
        {1, "Spark", none3, none3, {0, 500, 349}, 1.0f, {}, 0, {}, "", 0, 0, -1},
        {2, "Spark", none3, none3, {0, 500, 349}, 0.25f, {}, 0, {}, "", 0, 0, -1},
        {3, "Spark", none3, none3, {0, 500, 349}, 0.25f, {}, 16, {}, "", 0, 0, -1},
        {4, "Spark", ints1, none3, {0, 500, 349}, 0.25f, single, 16, {}, "", 0, 0, -1},
        {5, "Spark", ints1, ints2, {0, 500, 349}, 0.25f, single, 16, {}, "", 0, 0, -1},
        {6, "Spark", ints1, ints2, {0, 500, 349}, 0.25f, full, 16, {}, "", 0, 0, -1},
        {7, "Spark", ints1, ints2, {0, 500, 349}, 0.25f, full, 16, ints4, "burns", 0, 0, -1},
        {8, "Spark", ints1, ints2, {0, 500, 349}, 0.25f, full, 16, ints4, "burns", 22, 0, -1},
        {9, "Flash", ints1, ints2, {12, 13, 699}, 0.25f, full, 16, ints4, "burns", 22, 0, -1},
        {10, "Flash", ints1, ints2, {12, 13, 699}, 0.25f, full, 16, ints4, "burns", 22, 24, -1},
        {11, "Flash", ints1, ints2, {12, 13, 699}, 0.25f, full, 16, ints4, "burns", 22, 24, -7},
        {12, "Flash", ints1, ints2, {12, 13, 1000}, 0.25f, full, 16, ints4, "burns", 22, 24, -7},
        {13, "Flash", ints1, ints2, {12, 13, 1000}, 0.25f, full, 16, ints4, "burns", 22, 24, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        ByteBuilder b;
        FileOf in(AppendEffect(b, c.version, StoredEffect()).i32(Sentinel).bytes());
        CEffectType effect;
        ASSERT_TRUE(effect.ReadFromFile(in.file));
        EXPECT_STREQ(effect.Name, "Spark");
        EXPECT_STREQ(effect.SecondName, c.secondName);
        // These six fields read the same at every version, so they are checked together instead of
        // per row.
        EXPECT_EQ((I6{effect.Type, effect.Alignment, effect.Color, effect.Int1, effect.Int3, effect.Int4}),
                  (I6{2, 1, 3, 6, 10, 11}));
        EXPECT_EQ(ToArray(effect.Ints1), c.ints1);
        EXPECT_EQ(ToArray(effect.Ints2), c.ints2);
        EXPECT_EQ((I3{effect.Int5, effect.Int6, effect.Int7}), c.int5To7);
        EXPECT_EQ(effect.Int8, 15);
        EXPECT_EQ(Bits(effect.Float1), Bits(c.float1));
        EXPECT_EQ(ToArray(effect.Ints3), c.ints3);
        EXPECT_EQ(effect.Int9, c.int9);
        EXPECT_EQ((I3{effect.Int10, effect.Int11, effect.Int12}), (I3{17, 18, 19}));
        EXPECT_STREQ(effect.Text, "Ember");
        EXPECT_EQ(effect.Int14, c.int14);
        EXPECT_EQ(ToArray(effect.Ints4), c.ints4);
        EXPECT_STREQ(effect.String.GetBuffer(), c.string);
        EXPECT_EQ(effect.Int13, c.int13);
        EXPECT_EQ(effect.Int2, c.int2);
        // The sentinel must come next, with no read failure, for every version's layout.
        EXPECT_EQ(in.file.ReadInt(), Sentinel);
        EXPECT_FALSE(in.file.Failed());
    }
}

// Truncated toward zero after a product in double precision.
TEST(EffectType, ConvertsInt7OfOlderVersions)
{
    // Up to version 11 the stored value shrinks to just under 0.7 of itself and is truncated
    // toward zero. For example, 1000 gives 699, -1000 gives -699 and version 9's 500 gives 349.
    // From version 12 the value is kept as stored.
    struct Case {
        int version;
        std::int32_t stored;
        std::int32_t read;
    } cases[] = {
        {11, 1000, 699},
        {11, -1000, -699},
        {11, INT_MAX, 1503238527},
        {11, INT_MIN, -1503238528},
        {9, 500, 349},
        {12, 1000, 1000},
        {12, -1000, -1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << ", stored " << c.stored);
        ByteBuilder b;
        FileOf in(AppendEffect(b, c.version, {"Spark", c.stored}).bytes());
        CEffectType effect;
        ASSERT_TRUE(effect.ReadFromFile(in.file));
        EXPECT_EQ(effect.Int7, c.read);
    }
}

// Each record is decoded by its own version: Effect0 (version 12) has String "burns", Effect1
// (version 5) has the partial Ints3, and Effect2 (version 1) has the converted Int7 of 349.
TEST(EffectTypeBundle, ReadsRecordsOfMixedVersionsInFileOrder)
{
    TempDir dir;
    CEffectTypeBundle bundle;
    ASSERT_EQ(bundle.LoadFile(dir.Write("mixed.yeb", Bundle({12, 5, 1})).c_str()), Basic::EFileResult::Done);
    ASSERT_EQ(bundle.GetCount(), 3);
    const auto& effects = bundle.GetEffectTypes();
    EXPECT_STREQ(effects[0]->Name, "Effect0");
    EXPECT_STREQ(effects[0]->String.GetBuffer(), "burns");
    EXPECT_STREQ(effects[1]->Name, "Effect1");
    EXPECT_EQ(effects[1]->Ints3[2], 7);
    EXPECT_STREQ(effects[2]->Name, "Effect2");
    EXPECT_EQ(effects[2]->Int7, 349);

    // A version-1 record is the shortest, so one alone may fill the file.
    ASSERT_EQ(bundle.LoadFile(dir.Write("short.yeb", Bundle({1})).c_str()), Basic::EFileResult::Done);
    // The second load leaves one record instead of four, so LoadFile replaces the list rather than
    // appending to it.
    EXPECT_EQ(bundle.GetCount(), 1);
}

TEST_F(LoadedEffectBundle, EveryTruncationFailsAndLeavesTheBundle)
{
    const std::string image = Bundle({12, 5, 1});
    // Every proper prefix, including the empty file, must fail; the loop stops short of the full
    // length, which would load.
    for (std::size_t length = 0; length < image.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_EQ(bundle.LoadFile(dir.Write("cut.yeb", image.substr(0, length)).c_str()), Basic::EFileResult::Failed);
        ExpectUnchanged();
    }
}

TEST_F(LoadedEffectBundle, HostileNumbersFailAndLeaveTheBundle)
{
    const std::string image = Bundle({12});
    // The int32 just before the first "burns" is taken as that string's stored length.
    const std::size_t stringLengthAt = image.find("burns") - 4;
    struct Case {
        const char* what;
        std::size_t at;
        std::int32_t value;
    } cases[] = {
        {"count", 4, INT_MAX},
        {"count of two", 4, 2},
        {"string length", stringLengthAt, INT_MAX},
        {"negative string length", stringLengthAt, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ByteBuilder value;
        value.i32(c.value);
        // The bytes are replaced in a copy, so image stays intact for the next case.
        const std::string bytes = std::string(image).replace(c.at, 4, value.bytes());
        EXPECT_EQ(bundle.LoadFile(dir.Write("bad.yeb", bytes).c_str()), Basic::EFileResult::Failed);
        ExpectUnchanged();
    }
    // A path that cannot be opened, including a null path, reports CannotOpen rather than Failed
    // and also keeps the bundle.
    EXPECT_EQ(bundle.LoadFile(dir.Path("missing.yeb").c_str()), Basic::EFileResult::CannotOpen);
    EXPECT_EQ(bundle.LoadFile(nullptr), Basic::EFileResult::CannotOpen);
    ExpectUnchanged();
}

TEST_F(LoadedEffectBundle, CountsBelowOneReadNothing)
{
    // A count of zero or below reads no records but still succeeds, and it empties the bundle: it
    // held "Keep" before.
    for (std::int32_t count : {0, -1, INT_MIN}) {
        ByteBuilder b;
        ASSERT_EQ(bundle.LoadFile(dir.Write("empty.yeb", b.i32(1).i32(count).bytes()).c_str()), Basic::EFileResult::Done);
        EXPECT_EQ(bundle.GetCount(), 0);
    }
}

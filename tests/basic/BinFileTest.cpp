/*
 * Checks CBinFile on files built byte by byte with ByteBuilder in a temporary directory: the
 * byte-order mark skipped on open, refusal of non-regular files, short reads, strings read in
 * 1023-byte steps, fields across 64 KiB read blocks, rejected lengths and counts, and the exact
 * bytes written.
 */
#include "basic/BinFile.h"

#include "support/ByteBuilder.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

#include <string>

using Basic::CBinFile;
using TestSupport::ByteBuilder;
using TestSupport::ReadAll;
using TestSupport::TempDir;

namespace {

// Opens out.bin for writing, runs the writer, closes, and returns every byte on disk; each call
// overwrites the same file, and a failed open or close is recorded without stopping the test.
std::string Written(const TempDir& dir, void (*write)(CBinFile&))
{
    const std::string path = dir.Path("out.bin");
    CBinFile file(path.c_str(), "wb");
    EXPECT_TRUE(file.IsOpen());
    write(file);
    EXPECT_TRUE(file.Close());
    return ReadAll(path);
}

}  // namespace

TEST(BinFile, ByteOrderMarkIsSkipped)
{
    TempDir dir;
    // FF FE is skipped as a mark, so 05 00 00 00 reads as 5; FE FF is kept and reads little-endian
    // as 0xFFFE; a lone FF is no mark and comes back as 0xFF from a short read; an empty file
    // gives 0.
    struct Case {
        std::string bytes;
        bool mark;
        int firstInt;
    } cases[] = {
        {std::string("\xFF\xFE\x05\x00\x00\x00", 6), true, 5},
        {std::string("\xFE\xFF\x00\x00", 4), false, 0xFFFE},
        {std::string("\xFF", 1), false, 0xFF},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        const std::string path = dir.Write("bom.bin", c.bytes);
        CBinFile file(path.c_str(), "rb");
        ASSERT_TRUE(file.IsOpen());
        EXPECT_EQ(file.HasByteOrderMark, c.mark);
        EXPECT_EQ(file.ReadInt(), c.firstInt);
        file.Close();
    }
}

TEST(BinFile, OpenForReadingNeedsARegularFile)
{
    TempDir dir;
    EXPECT_FALSE(CBinFile(dir.Path("missing").c_str(), "rb").IsOpen());
    EXPECT_FALSE(CBinFile(dir.Root().c_str(), "rb").IsOpen());
    EXPECT_FALSE(CBinFile("/dev/zero", "rb").IsOpen());
}

TEST(BinFile, ReadPastTheEndGivesZeroAndFails)
{
    TempDir dir;
    const std::string path = dir.Write("short.bin", ByteBuilder().i32(7).u16(9).bytes());
    CBinFile file(path.c_str(), "rb");
    EXPECT_EQ(file.ReadInt(), 7);
    EXPECT_FALSE(file.Failed());
    // Only the two bytes 09 00 remain: they still come back as 9, but the read is marked failed,
    // and the next read gives 0.
    EXPECT_EQ(file.ReadInt(), 9);
    EXPECT_TRUE(file.Failed());
    EXPECT_EQ(file.ReadInt(), 0);
}

TEST(BinFile, ReadingStopsAtTheSizeTheFileStates)
{
    // Files under /proc report size 0 yet have content; the reader stops at the stated Size, so
    // the first int is 0 and fails.
    CBinFile file("/proc/self/status", "rb");
    ASSERT_TRUE(file.IsOpen());
    ASSERT_EQ(file.Size, 0);
    EXPECT_EQ(file.ReadInt(), 0);
    EXPECT_TRUE(file.Failed());
    EXPECT_EQ(file.GetRemaining(), 0);
}

TEST(BinFile, ReadStringFollowsTheStepRule)
{
    TempDir dir;
    // The lengths sit on each side of the 1023-byte step: 1023 is one step, 1024 one plus 1, 2046
    // two, 2047 three; each must come back whole.
    for (int length : {0, 1, 1023, 1024, 2046, 2047, 5000}) {
        const std::string text(length, 'x');
        const std::string path = dir.Write("s.bin", ByteBuilder().str(text).bytes());
        CBinFile file(path.c_str(), "rb");
        Basic::CCharString read = file.ReadString();
        EXPECT_EQ(read.GetLength(), length);
        EXPECT_FALSE(file.Failed()) << length;
    }
}

TEST(BinFile, ZeroByteEndsOnlyItsOwnStep)
{
    // Steps of 1023, 1023 and 1 byte; a zero in the first step cuts it short,
    // the second step is taken whole.
    std::string text(1023, 'a');
    text[10] = '\0';
    text += std::string(1023, 'b') + "c";
    TempDir dir;
    const std::string path = dir.Write("z.bin", ByteBuilder().str(text).i32(42).bytes());
    CBinFile file(path.c_str(), "rb");
    const Basic::CCharString read = file.ReadString();
    // Expected: 10 'a', then 1023 'b' and the 'c', 1034 in all; the 42 after it shows all 2047
    // bytes were consumed.
    EXPECT_EQ(std::string(read.GetBuffer()), std::string(10, 'a') + std::string(1023, 'b') + "c");
    EXPECT_EQ(file.ReadInt(), 42);
}

// The file is read in blocks of 64 KiB; a field across two blocks reads as
// any other.
TEST(BinFile, FieldsAcrossReadBlocksReadWhole)
{
    constexpr int BeforeBlockEnd = 10;
    // 65,526 zero bytes put each string or name field 10 bytes short of the 65,536-byte boundary,
    // so it runs across.
    const int prefix = 64 * 1024 - BeforeBlockEnd;
    std::string text(1023, 'a');
    text[5] = '\0';
    text += "bc";
    TempDir dir;
    const std::string stringPath = dir.Write("s.bin", ByteBuilder().zeros(prefix).str(text).i32(42).bytes());
    const std::string namePath = dir.Write("n.bin", ByteBuilder().zeros(prefix).name("across").i32(42).bytes());
    std::string skipped(prefix, '\0');
    {
        CBinFile file(stringPath.c_str(), "rb");
        ASSERT_TRUE(file.ReadBytes(skipped.data(), prefix));
        EXPECT_STREQ(file.ReadString().GetBuffer(), "aaaaabc");
        EXPECT_EQ(file.ReadInt(), 42);
        EXPECT_FALSE(file.Failed());
    }
    CBinFile file(namePath.c_str(), "rb");
    ASSERT_TRUE(file.ReadBytes(skipped.data(), prefix));
    EXPECT_STREQ(file.ReadTextString(CBinFile::NameWidth).GetBuffer(), "across");
    EXPECT_EQ(file.ReadInt(), 42);
    EXPECT_FALSE(file.Failed());
}

TEST(BinFile, HostileLengthsAndCountsFailWithoutReading)
{
    TempDir dir;
    // The string lengths -1 and 5 are negative or exceed the 4 bytes that follow, and 0x7FFFFFFF
    // has nothing after it; the counts of 32-byte items need 64 bytes where 63 follow, and about
    // 64 GiB where 64 follow.
    struct Case {
        std::string bytes;
        bool isCount;
    } cases[] = {
        {ByteBuilder().i32(-1).raw("abcd").bytes(), false},
        {ByteBuilder().i32(5).raw("abcd").bytes(), false},
        {ByteBuilder().i32(0x7FFFFFFF).bytes(), false},
        {ByteBuilder().i32(2).zeros(63).bytes(), true},
        {ByteBuilder().i32(0x7FFFFFFF).zeros(64).bytes(), true},
    };
    for (const Case& c : cases) {
        const std::string path = dir.Write("h.bin", c.bytes);
        CBinFile file(path.c_str(), "rb");
        // Only the leading 4-byte field may be consumed, so the remaining size after the read must
        // be 4 less than at the start.
        const std::int64_t before = file.GetRemaining() - 4;
        if (c.isCount)
            EXPECT_EQ(file.ReadCount(32), 0);
        else
            EXPECT_EQ(file.ReadString().GetLength(), 0);
        EXPECT_TRUE(file.Failed());
        EXPECT_EQ(file.GetRemaining(), before);
    }
}

TEST(BinFile, CountsOfZeroOrBelowReadNothingAndSucceed)
{
    TempDir dir;
    // -3 and 0 both give 0 without failure; 2 with 64 bytes after it, 2 × 32, is accepted.
    const std::string path = dir.Write("c.bin", ByteBuilder().i32(-3).i32(0).i32(2).zeros(64).bytes());
    CBinFile file(path.c_str(), "rb");
    EXPECT_EQ(file.ReadCount(32), 0);
    EXPECT_EQ(file.ReadCount(32), 0);
    EXPECT_EQ(file.ReadCount(32), 2);
    EXPECT_FALSE(file.Failed());
}

TEST(BinFile, WritesStringsAndTextFields)
{
    TempDir dir;
    EXPECT_EQ(Written(dir, [](CBinFile& f) { f.WriteString(Basic::CCharString()); }),
              std::string(4, '\0'));
    EXPECT_EQ(Written(dir, [](CBinFile& f) { f.WriteString("hi"); }),
              ByteBuilder().str("hi").bytes());
    // A text field always takes the given width: 31 bytes fit with the zero, and 40 bytes are cut
    // to 31 so the zero still fits.
    EXPECT_EQ(Written(dir, [](CBinFile& f) { f.WriteText(std::string(31, 'n').c_str(), 32); }),
              std::string(31, 'n') + std::string(1, '\0'));
    EXPECT_EQ(Written(dir, [](CBinFile& f) { f.WriteText(std::string(40, 'n').c_str(), 32); }),
              std::string(31, 'n') + std::string(1, '\0'));
    EXPECT_EQ(Written(dir, [](CBinFile& f) { f.WriteText("ab", 32); }),
              ByteBuilder().name("ab").bytes());
}

TEST(BinFile, ReadTextKeepsBytesBeforeTheFirstZero)
{
    TempDir dir;
    std::string field = "ab";
    field += '\0';
    field += "junk";
    const std::string path = dir.Write("t.bin",
        ByteBuilder().text(field, 32).raw(std::string(32, 'z')).bytes());
    CBinFile file(path.c_str(), "rb");
    char text[32];
    file.ReadText(text, 32);
    EXPECT_STREQ(text, "ab");
    // Bytes after the first zero are not kept: index 4 would otherwise be the 'u' of the junk.
    EXPECT_EQ(text[4], '\0');
    file.ReadText(text, 32);
    // A full 32-byte field of 'z' with no zero comes back as 31, the last byte taken by the
    // terminator.
    EXPECT_EQ(std::string(text), std::string(31, 'z'));
}

TEST(BinFile, FileOpenedForWritingHasNoMarkAndIsNotRead)
{
    TempDir dir;
    const std::string path = dir.Write("m.bin", "\xFF\xFE");
    CBinFile file(path.c_str(), "wb");
    EXPECT_FALSE(file.HasByteOrderMark);
    char byte;
    EXPECT_FALSE(file.ReadBytes(&byte, 1));
    file.WriteInt(1);
    // Close reports failure and the file keeps only its two original bytes, so the int written
    // never reached disk.
    EXPECT_FALSE(file.Close());
    EXPECT_EQ(ReadAll(path), "\xFF\xFE");
}

TEST(BinFile, CloseTwiceIsHarmless)
{
    TempDir dir;
    const std::string path = dir.Write("c.bin", "abcd");
    CBinFile file(path.c_str(), "rb");
    EXPECT_TRUE(file.Close());
    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.IsOpen());
}

/*
 * Tests CQuestType's binary quest file. Saving must produce a fixed byte image, and loading must
 * accept each version by its layout. Truncation, paths that cannot be opened and failed writes
 * must leave the quest, and any old file, as they were. FullQuest and FullImage describe the same
 * data in memory and as bytes. OtherQuest differs from both in every field, so a partly loaded
 * quest cannot be mistaken for an unchanged one.
 */
#include "quest_editor/QuestType.h"
#include "rpgsystem/Names.h"

#include "support/ByteBuilder.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/resource.h>

using RpgSystem::CopyName;
using RpgSystem::CQuestType;
using Basic::EFileResult;
using RpgSystem::SQuestObjective;
using TestSupport::ByteBuilder;
using TestSupport::ReadAll;
using TestSupport::TempDir;

namespace {

// 4 bytes of version plus a 32-byte name and a 32-byte title give 68 bytes. Each objective takes
// 12 + 32 + 64 + 4 = 112 bytes, so 68 + 6 × 112 = 740. Version 1 has no 4-byte flags, so 740 − 24
// = 716.
constexpr std::size_t Version2Size = 740;
constexpr std::size_t Version1Size = 716;
constexpr std::size_t FirstObjectiveOffset = 68;
// Within an objective, the description follows the three ints (12 bytes) and the 32-byte string.
constexpr std::size_t DescriptionOffset = 44;

struct ObjectiveValues {
    std::int32_t type, param1, param2;
    const char* stringParam;
    const char* description;
    std::uint32_t flags;
};

// Every field set; flag bits above the hidden bit too, and a type outside 0..7.
const ObjectiveValues FullObjectives[CQuestType::ObjectiveCount] = {
    {0, 8, 0, "Grey Wolf", "Slay 8 grey wolves", 0x00000001},
    {1, 5, -2, "wolfden_north", "Thin out the northern pack", 0x80000000},
    {2, 0, 10, "req", "Reach level 10", 0xFFFFFFFF},
    {3, 1800, 7, "timer", "Back by nightfall", 0x00000006},
    {4, -1, 2147483647, "wolfsbane_torch", "Burn wolfsbane at the den", 0x00010001},
    {12, -2147483647 - 1, 3, "Wraith Woods", "A type the editor does not know", 0x00000002},
};

// Builds in memory the same quest that FullImage builds as bytes.
CQuestType FullQuest()
{
    CQuestType quest;
    CopyName(quest.Name, "wolf_hunt");
    CopyName(quest.Title, "The Wolf Hunt");
    for (int i = 0; i < CQuestType::ObjectiveCount; ++i) {
        const ObjectiveValues& v = FullObjectives[i];
        SQuestObjective& o = quest.Objectives[i];
        o.Type = v.type;
        o.Param1 = v.param1;
        o.Param2 = v.param2;
        CopyName(o.StringParam, v.stringParam);
        CopyName(o.Description, v.description);
        o.Flags = v.flags;
    }
    return quest;
}

// The full quest as stored with `version`; only versions above 1 store flags.
std::string FullImage(std::int32_t version)
{
    // The layout is the version, name and title, then for each objective type, param1, param2,
    // string (32), description (64) and, from version 2 on, flags. The version is written as
    // given, so negative and unknown versions can be tested.
    ByteBuilder b;
    b.i32(version).name("wolf_hunt").name("The Wolf Hunt");
    for (const ObjectiveValues& v : FullObjectives) {
        b.i32(v.type).i32(v.param1).i32(v.param2).name(v.stringParam).text(v.description, 64);
        if (version > 1)
            b.u32(v.flags);
    }
    return b.bytes();
}

// A quest that differs from the full quest in every field.
CQuestType OtherQuest()
{
    CQuestType quest;
    CopyName(quest.Name, "other");
    CopyName(quest.Title, "Another Quest");
    for (SQuestObjective& o : quest.Objectives) {
        o.Type = 7;
        o.Param1 = 99;
        o.Param2 = 98;
        CopyName(o.StringParam, "npc");
        CopyName(o.Description, "Guide the merchant");
        o.Flags = SQuestObjective::HiddenFlag;
    }
    return quest;
}

}  // namespace

TEST(QuestFile, WritesTheGoldenVersion2Image)
{
    TempDir dir;
    const std::string path = dir.Path("full.quest");
    ASSERT_EQ(FullQuest().SaveToFile(path.c_str()), EFileResult::Done);
    const std::string expected = FullImage(2);
    // Checks the builder itself against the known size before comparing bytes.
    ASSERT_EQ(expected.size(), Version2Size);
    EXPECT_EQ(ReadAll(path), expected);
}

TEST(QuestFile, ClearedQuestWritesSixEmptySlots)
{
    ByteBuilder expected;
    // A cleared quest is version 2 with 64 zero bytes for name and title. Each slot has type -1
    // followed by zeros for the two params (8), the string and description (96) and the flags (4).
    expected.i32(2).zeros(64);
    for (int i = 0; i < CQuestType::ObjectiveCount; ++i)
        expected.i32(-1).zeros(8 + 96 + 4);

    TempDir dir;
    const std::string path = dir.Path("empty.quest");
    CQuestType quest = FullQuest();
    quest.Clear();
    ASSERT_EQ(quest.SaveToFile(path.c_str()), EFileResult::Done);
    EXPECT_EQ(ReadAll(path), expected.bytes());
}

// Versions above 1 are read with flags, any other without; a file without
// flags gives flags 0, whatever the quest held before.
TEST(QuestFile, ReadsEveryVersionByItsLayout)
{
    const struct {
        std::int32_t version;
        std::size_t size;
    } cases[] = {{2, Version2Size}, {5, Version2Size}, {1, Version1Size}, {0, Version1Size}, {-3, Version1Size}};
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const std::string image = FullImage(c.version);
        ASSERT_EQ(image.size(), c.size);
        CQuestType expected = FullQuest();
        // OtherQuest holds HiddenFlag, so this shows that the reader sets flags to 0 rather than
        // leaving them as they were.
        if (c.size == Version1Size)
            for (SQuestObjective& o : expected.Objectives)
                o.Flags = 0;

        // Starting from a quest that differs everywhere proves that every field is overwritten.
        CQuestType quest = OtherQuest();
        EXPECT_EQ(quest.LoadFromFile(dir.Write("v.quest", image).c_str()), EFileResult::Done);
        EXPECT_EQ(quest, expected);
    }
}

TEST(QuestFile, EveryTruncatedFileFailsAndLeavesTheQuestUnchanged)
{
    TempDir dir;
    const std::string path = dir.Path("short.quest");
    for (const std::int32_t version : {2, 1}) {
        const std::string image = FullImage(version);
        // Each prefix from 0 bytes up to one byte short is tried, for both layouts.
        for (std::size_t size = 0; size < image.size(); ++size) {
            SCOPED_TRACE(testing::Message() << "version " << version << ", " << size << " bytes");
            dir.Write("short.quest", image.substr(0, size));
            CQuestType quest = OtherQuest();
            ASSERT_EQ(quest.LoadFromFile(path.c_str()), EFileResult::Failed);
            // Compared to a fresh OtherQuest, so even a partial read that later fails must not
            // touch the quest.
            ASSERT_EQ(quest, OtherQuest());
        }
    }
}

// A text field keeps the bytes before its first zero, at most width - 1 of
// them, and is zero from there to its end.
TEST(QuestFile, ReaderCutsTextFieldsAndClearsTheirTails)
{
    const std::string name32(32, 'N');
    const std::string description64(64, 'D');
    std::string image = FullImage(2);
    // A 32-byte name with no zero in it must load as its first 31 bytes.
    image.replace(4, 32, name32);
    // Bytes after the first zero ("xyz" and the q's) must be dropped from the title.
    image.replace(36, 32, std::string("abc\0xyz", 7) + std::string(25, 'q'));
    // Objective 0's description starts at 68 + 44 = 112 and is filled to all 64 bytes with no
    // terminator.
    image.replace(FirstObjectiveOffset + DescriptionOffset, 64, description64);

    CQuestType expected = FullQuest();
    CopyName(expected.Name, name32.c_str());
    CopyName(expected.Title, "abc");
    CopyName(expected.Objectives[0].Description, description64.c_str());
    // CopyName itself cuts to width − 1, so the expected quest already holds the cut texts.
    ASSERT_EQ(std::strlen(expected.Name), 31u);
    ASSERT_EQ(std::strlen(expected.Objectives[0].Description), 63u);

    TempDir dir;
    CQuestType quest;
    EXPECT_EQ(quest.LoadFromFile(dir.Write("t.quest", image).c_str()), EFileResult::Done);
    EXPECT_EQ(quest, expected);
}

TEST(QuestFile, WriterStoresAtMostWidthMinusOneTextBytes)
{
    const struct {
        std::size_t offset;
        std::size_t width;
        std::size_t filled;
    } cases[] = {
        {4, 32, 31},
        {4, 32, 32},  // a field without a terminator
        {FirstObjectiveOffset + DescriptionOffset, 64, 63},
        {FirstObjectiveOffset + DescriptionOffset, 64, 64},
    };
    TempDir dir;
    const std::string path = dir.Path("w.quest");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << ", " << c.filled << " bytes");
        CQuestType quest;
        // The width picks the field, and memset fills it without a terminator when filled equals
        // the width.
        char* field = c.width == 32 ? quest.Name : quest.Objectives[0].Description;
        std::memset(field, 'x', c.filled);
        ASSERT_EQ(quest.SaveToFile(path.c_str()), EFileResult::Done);
        const std::string bytes = ReadAll(path);
        ASSERT_EQ(bytes.size(), Version2Size);
        // Whatever the fill, the stored field is width − 1 'x' bytes followed by a single zero.
        std::string expected(c.width - 1, 'x');
        expected.push_back('\0');
        EXPECT_EQ(bytes.substr(c.offset, c.width), expected);
    }
}

TEST(QuestFile, FileThatIsNotOpenChangesNothing)
{
    TempDir dir;
    const std::string missing = dir.Path("missing.quest");
    // Opening a missing file for reading leaves notOpen unopened, and both ReadFromFile and
    // WriteToFile return false on it.
    Basic::CBinFile notOpen(missing.c_str(), "rb");
    CQuestType quest = OtherQuest();
    EXPECT_FALSE(quest.ReadFromFile(notOpen));
    EXPECT_FALSE(quest.WriteToFile(notOpen));
    EXPECT_EQ(quest.LoadFromFile(missing.c_str()), EFileResult::CannotOpen);
    // A directory path cannot be opened as a quest file either.
    EXPECT_EQ(quest.LoadFromFile(dir.Root().c_str()), EFileResult::CannotOpen);
    // The parent folder does not exist, so the file cannot be created.
    EXPECT_EQ(quest.SaveToFile(dir.Path("no/such/folder.quest").c_str()), EFileResult::CannotOpen);
    EXPECT_EQ(quest, OtherQuest());
}

TEST(QuestFile, FailedSaveIsReported)
{
    // /dev/full opens normally, but every write to it fails for lack of space.
    EXPECT_EQ(FullQuest().SaveToFile("/dev/full"), EFileResult::Failed);
}

// A file size limit makes the write fail halfway on a real file: the old
// file must survive and no temporary file may be left behind.
TEST(QuestFile, FailedSaveKeepsTheOldFile)
{
    TempDir dir;
    const std::string path = dir.Write("old.quest", "old contents");

    // With SIGXFSZ ignored, going past RLIMIT_FSIZE makes the write return an error instead of
    // ending the test process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // 100 bytes is less than the 740 needed, so the write stops partway through.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const EFileResult result = FullQuest().SaveToFile(path.c_str());
    // The limit and signal are restored before any expectation, so a failing check cannot leave
    // them in place.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_EQ(result, EFileResult::Failed);
    EXPECT_EQ(ReadAll(path), "old contents");
    // Only old.quest may remain in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Root()), std::filesystem::directory_iterator()), 1);
}

// Every reader and writer of a record file, by the file's name: a named pipe
// is refused at once, a name beyond ASCII reaches the file so named, and a
// document file holds its document and nothing after it.
#include "quest_editor/QuestType.h"
#include "rpgsystem/EffectTypeBundle.h"
#include "rpgsystem/ItemTypeBundle.h"
#include "rpgsystem/MonsterTypeBundle.h"
#include "rpgsystem/chat/ChatManuscript.h"
#include "support/ByteBuilder.h"
#include "support/GuardedFifo.h"
#include "support/TempFiles.h"
#include "support/WatchedReads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using Basic::EFileResult;

namespace {

using FileUse = std::function<EFileResult(const char* path)>;

// Each kind of record file with its reader and its writer (none for a kind
// that the programs only read); each kind of document comes with a sample.
struct RecordFile {
    // Shown by SCOPED_TRACE and used as the key that Kind looks up.
    const char* kind;
    FileUse load;
    // Null for the kinds the programs only read. Those kinds skip the pipe check for writing and
    // get the sample copied in place of a saved file.
    FileUse save;
    // File name under YS_SAMPLES_DIR. Only the single monster file has none, so it takes no part
    // in the document checks.
    const char* sample = nullptr;
};

// Each reader and writer builds a fresh object for every call, so nothing loaded by one call
// reaches the next. The monster-file writer saves a default CMonsterType.
const RecordFile Files[] = {
    {"monster bundle", [](const char* path) { return RpgSystem::CMonsterTypeBundle().LoadFile(path); },
     [](const char* path) { return RpgSystem::CMonsterTypeBundle().SaveFile(path); }, "bestiary.ymb"},
    {"monster file",
     [](const char* path) {
         RpgSystem::CMonsterType monster;
         return RpgSystem::CMonsterTypeBundle::LoadMonsterFile(path, monster);
     },
     [](const char* path) { return RpgSystem::CMonsterTypeBundle::SaveMonsterFile(path, RpgSystem::CMonsterType()); }},
    {"item bundle", [](const char* path) { return RpgSystem::CItemTypeBundle().LoadFile(path); }, nullptr,
     "starter-items.yib"},
    {"effect bundle", [](const char* path) { return RpgSystem::CEffectTypeBundle().LoadFile(path); }, nullptr,
     "starter-effects.yeb"},
    {"manuscript", [](const char* path) { return RpgSystem::CChatManuscript().LoadFile(path); },
     [](const char* path) { return RpgSystem::CChatManuscript().SaveFile(path); }, "ferryman.npc"},
    {"quest", [](const char* path) { return RpgSystem::CQuestType().LoadFromFile(path); },
     [](const char* path) { return RpgSystem::CQuestType().SaveToFile(path); }, "wolf-hunt.quest"},
};

// kind must name an entry of Files, because the result of find_if is dereferenced unchecked. The
// std::string comparison with the char pointer compares content.
const RecordFile& Kind(const std::string& kind)
{
    return *std::find_if(std::begin(Files), std::end(Files),
                         [&](const RecordFile& file) { return file.kind == kind; });
}

std::string Sample(const RecordFile& file)
{
    // file.sample must be non-null.
    return TestSupport::ReadAll(std::string(YS_SAMPLES_DIR) + "/" + file.sample);
}

// A quest of empty slots stored with `version`: 716 bytes up to version 1,
// which stores no flags, and 740 bytes after it.
std::string QuestImage(std::int32_t version)
{
    TestSupport::ByteBuilder b;
    b.i32(version).name("q").name("Q");
    for (int slot = 0; slot < 6; ++slot) {
        b.i32(-1).i32(0).i32(0).name("").text("", 64);
        // Only layouts after version 1 store a 4-byte flag per slot; six slots make the 24 bytes
        // between 716 and 740.
        if (version > 1)
            b.u32(0);
    }
    return b.bytes();
}

struct Document {
    std::string what;
    // Refers into Files, which lives for the whole program, so every Document may outlive the loop
    // that made it.
    const RecordFile& file;
    std::string bytes;
};

// Files that hold one document each: every sample, and quests of both layouts.
std::vector<Document> Documents()
{
    std::vector<Document> documents;
    // The samples come first, in the order of Files, followed by the two quest layouts.
    for (const RecordFile& file : Files)
        if (file.sample)
            documents.push_back({file.sample, file, Sample(file)});
    documents.push_back({"a version-1 quest", Kind("quest"), QuestImage(1)});
    documents.push_back({"a version-2 quest", Kind("quest"), QuestImage(2)});
    return documents;
}

std::string RandomBytes(std::size_t n, unsigned seed)
{
    // A fixed seed yields the same bytes on every run, so a failure reported with its seed can be
    // repeated.
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(n, '\0');
    for (char& c : bytes)
        c = static_cast<char>(byte(generator));
    return bytes;
}

std::set<std::string> FolderEntries(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    // Only the bare names of the folder's own entries are collected; subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// use must fail with CannotOpen without blocking on the pipe. It must also leave no other entry in
// the folder and leave the pipe a FIFO rather than replacing it.
void ExpectPipeRefused(const FileUse& use)
{
    TestSupport::TempDir dir;
    const TestSupport::GuardedFifo pipe(dir.Path("pipe"));
    EXPECT_EQ(use(pipe.Path().c_str()), EFileResult::CannotOpen);
    EXPECT_FALSE(pipe.Waited());
    EXPECT_EQ(FolderEntries(dir.Root()), std::set<std::string>{"pipe"});
    EXPECT_TRUE(std::filesystem::is_fifo(pipe.Path()));
}

bool CanOpen(const char* path)
{
    // O_NONBLOCK keeps open from waiting for a writer or for data; the descriptor is closed at
    // once, so this only probes whether opening is allowed.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        close(fd);
    return fd >= 0;
}

// "bücher€/bäumé" in Windows-1252, as the programs hold it, and in UTF-8, as
// the file system names it.
const char* const Name = "b\xFC" "cher\x80/b\xE4um\xE9";
const char* const FileSystemName = "b\xC3\xBC" "cher\xE2\x82\xAC/b\xC3\xA4um\xC3\xA9";

}  // namespace

TEST(RecordFiles, ANamedPipeIsNoFileToReadOrWrite)
{
    for (const RecordFile& file : Files) {
        SCOPED_TRACE(file.kind);
        ExpectPipeRefused(file.load);
        if (file.save)
            ExpectPipeRefused(file.save);
    }
}

TEST(RecordFiles, NamesAreWindows1252AndReachTheFileSoNamedOnDisk)
{
    TestSupport::TempDir dir;
    // The folder must exist under its UTF-8 name before any writer runs, since the writers create
    // only the file.
    std::filesystem::create_directory(dir.Path("b\xC3\xBC" "cher\xE2\x82\xAC"));
    const std::string name = dir.Path(Name);
    const std::string onDisk = dir.Path(FileSystemName);
    for (const RecordFile& file : Files) {
        SCOPED_TRACE(file.kind);
        // Removing the previous kind's file means is_regular_file proves this kind's own writer or
        // copy made it.
        std::filesystem::remove(onDisk);
        if (file.save)
            EXPECT_EQ(file.save(name.c_str()), EFileResult::Done);
        else
            std::filesystem::copy_file(std::string(YS_SAMPLES_DIR) + "/" + file.sample, onDisk);
        EXPECT_TRUE(std::filesystem::is_regular_file(onDisk));
        EXPECT_EQ(file.load(name.c_str()), EFileResult::Done);
    }
    // A single entry shows that every kind reached the same converted name and that none created a
    // second file under the raw bytes.
    EXPECT_EQ(FolderEntries(dir.Root() / "b\xC3\xBC" "cher\xE2\x82\xAC"), std::set<std::string>{"b\xC3\xA4um\xC3\xA9"});
}

TEST(RecordFiles, ADocumentFileHoldsItsDocumentAndNothingAfterIt)
{
    ASSERT_EQ(QuestImage(1).size(), 716u);
    ASSERT_EQ(QuestImage(2).size(), 740u);
    TestSupport::TempDir dir;
    auto load = [&](const RecordFile& file, const std::string& bytes) {
        // Every call overwrites the same file, so bytes from one case never linger into the next.
        return file.load(dir.Write("file", bytes).c_str());
    };
    for (const Document& document : Documents()) {
        SCOPED_TRACE(document.what);
        EXPECT_EQ(load(document.file, document.bytes), EFileResult::Done);
        // A leading 0xFF 0xFE pair before the document is accepted.
        EXPECT_EQ(load(document.file, "\xFF\xFE" + document.bytes), EFileResult::Done);
        // Any byte after the document fails the load, even a single zero, and the prefix does not
        // relax this.
        EXPECT_EQ(load(document.file, document.bytes + '\0'), EFileResult::Failed);
        EXPECT_EQ(load(document.file, document.bytes + "7 bytes"), EFileResult::Failed);
        EXPECT_EQ(load(document.file, "\xFF\xFE" + document.bytes + '\x01'), EFileResult::Failed);
    }
    for (const RecordFile& file : Files) {
        if (!file.sample)
            continue;
        SCOPED_TRACE(file.kind);
        // 20 seeds at two sizes give 40 random files per kind, and each must be refused.
        for (unsigned seed = 1; seed <= 20; ++seed) {
            EXPECT_EQ(load(file, RandomBytes(2000, seed)), EFileResult::Failed) << seed;
            EXPECT_EQ(load(file, RandomBytes(5000, seed)), EFileResult::Failed) << seed;
        }
        for (const RecordFile& other : Files) {
            // Every sample must be refused by every other kind's reader; the address check skips
            // the kind's own sample.
            if (other.sample && &other != &file) {
                EXPECT_EQ(load(file, Sample(other)), EFileResult::Failed) << other.sample;
            }
        }
    }
}

// Files of /proc state a size of 0 and give more. /proc/kmsg, which root may
// open, waits for the kernel's next message and takes it from the kernel's log.
TEST(RecordFiles, AFileIsReadNoFurtherThanTheSizeItStates)
{
    std::vector<const char*> paths = {"/proc/self/status", "/proc/version"};
    // /proc/kmsg is added only when it can be opened, which by the comment above needs root.
    if (CanOpen("/proc/kmsg"))
        paths.push_back("/proc/kmsg");
    for (const RecordFile& file : Files) {
        for (const char* path : paths) {
            SCOPED_TRACE(std::string(file.kind) + " from " + path);
            // result starts as Done so that a loader which never ran cannot pass the Failed check.
            EFileResult result = EFileResult::Done;
            const TestSupport::WatchedReads watched = TestSupport::WatchReads([&] { result = file.load(path); });
            EXPECT_EQ(result, EFileResult::Failed);
            EXPECT_FALSE(watched.waited);
            // Zero reads means the loader trusted the stated size of 0 and read nothing. A
            // negative count is not checked, while the wait always is.
            if (watched.reads >= 0) {
                EXPECT_EQ(watched.reads, 0);
            }
        }
    }
}

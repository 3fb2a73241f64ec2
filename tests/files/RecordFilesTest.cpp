// Every reader and writer of a record file, by the file's name: a named pipe
// is refused at once, and a name beyond ASCII reaches the file so named.
#include "quest_editor/QuestType.h"
#include "rpgsystem/EffectTypeBundle.h"
#include "rpgsystem/ItemTypeBundle.h"
#include "rpgsystem/MonsterTypeBundle.h"
#include "rpgsystem/chat/ChatManuscript.h"
#include "support/GuardedFifo.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

using Basic::EFileResult;

namespace {

using FileUse = std::function<EFileResult(const char* path)>;

// Each kind of record file with its reader and its writer; a kind that the
// programs only read comes with a sample.
struct RecordFile {
    const char* kind;
    FileUse load;
    FileUse save;
    const char* sample = nullptr;
};

const RecordFile Files[] = {
    {"monster bundle", [](const char* path) { return RpgSystem::CMonsterTypeBundle().LoadFile(path); },
     [](const char* path) { return RpgSystem::CMonsterTypeBundle().SaveFile(path); }},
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
     [](const char* path) { return RpgSystem::CChatManuscript().SaveFile(path); }},
    {"quest", [](const char* path) { return RpgSystem::CQuestType().LoadFromFile(path); },
     [](const char* path) { return RpgSystem::CQuestType().SaveToFile(path); }},
};

std::set<std::string> FolderEntries(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

void ExpectPipeRefused(const FileUse& use)
{
    TestSupport::TempDir dir;
    const TestSupport::GuardedFifo pipe(dir.Path("pipe"));
    EXPECT_EQ(use(pipe.Path().c_str()), EFileResult::CannotOpen);
    EXPECT_FALSE(pipe.Waited());
    EXPECT_EQ(FolderEntries(dir.Root()), std::set<std::string>{"pipe"});
    EXPECT_TRUE(std::filesystem::is_fifo(pipe.Path()));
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
    std::filesystem::create_directory(dir.Path("b\xC3\xBC" "cher\xE2\x82\xAC"));
    const std::string name = dir.Path(Name);
    const std::string onDisk = dir.Path(FileSystemName);
    for (const RecordFile& file : Files) {
        SCOPED_TRACE(file.kind);
        std::filesystem::remove(onDisk);
        if (file.save)
            EXPECT_EQ(file.save(name.c_str()), EFileResult::Done);
        else
            std::filesystem::copy_file(std::string(YS_SAMPLES_DIR) + "/" + file.sample, onDisk);
        EXPECT_TRUE(std::filesystem::is_regular_file(onDisk));
        EXPECT_EQ(file.load(name.c_str()), EFileResult::Done);
    }
    EXPECT_EQ(FolderEntries(dir.Root() / "b\xC3\xBC" "cher\xE2\x82\xAC"), std::set<std::string>{"b\xC3\xA4um\xC3\xA9"});
}

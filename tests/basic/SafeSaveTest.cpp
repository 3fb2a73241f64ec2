#include "basic/BinFile.h"

#include "support/TempFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using Basic::CBinFile;
using TestSupport::ReadAll;
using TestSupport::TempDir;
namespace fs = std::filesystem;

namespace {

bool Save(const std::string& path, const std::string& bytes)
{
    CBinFile file(path.c_str(), "wb");
    if (!file.IsOpen())
        return false;
    file.WriteBytes(bytes.data(), static_cast<int>(bytes.size()));
    return file.Close();
}

std::size_t EntriesIn(const TempDir& dir)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir.Root()), fs::directory_iterator()));
}

}  // namespace

TEST(SafeSave, ReplacesTheFileOnlyWhenComplete)
{
    TempDir dir;
    const std::string path = dir.Write("a.bin", "old");
    EXPECT_TRUE(Save(path, "new bytes"));
    EXPECT_EQ(ReadAll(path), "new bytes");
    EXPECT_EQ(EntriesIn(dir), 1u);
}

TEST(SafeSave, UnclosedFileLeavesTheOldOneAndNoTemporary)
{
    TempDir dir;
    const std::string path = dir.Write("a.bin", "old");
    {
        CBinFile file(path.c_str(), "wb");
        file.WriteInt(5);
    }
    EXPECT_EQ(ReadAll(path), "old");
    EXPECT_EQ(EntriesIn(dir), 1u);
}

TEST(SafeSave, DeviceThatIsFullAnswersFalse)
{
    EXPECT_FALSE(Save("/dev/full", std::string(100000, 'x')));
    EXPECT_FALSE(Save("/dev/full", "x"));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST(SafeSave, MissingFolderCannotBeOpened)
{
    TempDir dir;
    EXPECT_FALSE(CBinFile(dir.Path("no/such.bin").c_str(), "wb").IsOpen());
}

TEST(SafeSave, KeepsPermissionBits)
{
    TempDir dir;
    const std::string path = dir.Write("p.bin", "old");
    chmod(path.c_str(), 0640);
    EXPECT_TRUE(Save(path, "new"));
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(SafeSave, NewFileGetsTheUsualMode)
{
    TempDir dir;
    const mode_t old = umask(022);
    EXPECT_TRUE(Save(dir.Path("n.bin"), "new"));
    umask(old);
    struct stat info {};
    ASSERT_EQ(stat(dir.Path("n.bin").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST(SafeSave, WritesThroughASymbolicLink)
{
    TempDir dir;
    const std::string target = dir.Write("target.bin", "old");
    const std::string link = dir.Path("link.bin");
    fs::create_symlink(target, link);
    EXPECT_TRUE(Save(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadAll(target), "new");
}

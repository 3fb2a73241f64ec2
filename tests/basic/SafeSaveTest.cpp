/*
 * Checks how CBinFile and Basic::SaveToPath replace a file on disk. A save must put the new bytes
 * in place only once the file is closed, and leave no extra entry in the folder. It must also
 * report a full device, write devices and symlink targets in place, and keep permission bits and
 * owner. The file is synced before its folder. A file-wide fsync replacement records the device
 * and inode of each synced descriptor in g_Synced so that the order can be compared. The
 * unprivileged cases fork a child that drops to id 65534 and reports the number of its first
 * failed check as its exit status.
 */
#include "basic/BinFile.h"
#include "basic/RecordFile.h"

#include "support/TempFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <grp.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

using Basic::CBinFile;
using Basic::EFileResult;
using TestSupport::ReadAll;
using TestSupport::TempDir;
namespace fs = std::filesystem;

namespace {

// The files and folders synced by this program, in order.
std::vector<std::pair<dev_t, ino_t>> g_Synced;

}  // namespace

// Every fsync of the program comes here first.
extern "C" int fsync(int fd)
{
    struct stat info {};
    // The sync is recorded by device and inode, which match IdOf later. If fstat fails, the sync
    // still runs but is not recorded.
    if (::fstat(fd, &info) == 0)
        g_Synced.emplace_back(info.st_dev, info.st_ino);
    // This issues the system call directly, because calling fsync here would recurse into this
    // same function.
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

std::pair<dev_t, ino_t> IdOf(const std::string& path)
{
    // Zero-initialised, so a path that cannot be stat'ed yields a pair of zeros, which matches no
    // recorded sync.
    struct stat info {};
    ::stat(path.c_str(), &info);
    return {info.st_dev, info.st_ino};
}

// Returns only what Close reports and ignores WriteBytes, so the full-device cases depend on Close
// reporting the write error.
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
    // Only the folder's direct entries are counted, so a temporary file left next to the target
    // shows up as a second entry.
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
        // The file leaves scope without Close, and the test expects the written int to be dropped
        // and "old" to remain.
        file.WriteInt(5);
    }
    EXPECT_EQ(ReadAll(path), "old");
    EXPECT_EQ(EntriesIn(dir), 1u);
}

TEST(SafeSave, DeviceThatIsFullAnswersFalse)
{
    EXPECT_FALSE(Save("/dev/full", std::string(100000, 'x')));
    // A single byte must fail as well, even though it is small enough to sit in a buffer until
    // Close.
    EXPECT_FALSE(Save("/dev/full", "x"));
    // Afterwards the device must still be a character device and not a regular file that replaced
    // it.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST(SafeSave, DeviceIsWrittenInPlace)
{
    EXPECT_TRUE(Save("/dev/null", std::string(100000, 'x')));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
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
    // 07777 keeps the permission bits together with the set-id and sticky bits, so any of them
    // changing fails the check.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(SafeSave, NewFileGetsTheUsualMode)
{
    TempDir dir;
    // Fixing the umask makes the expected 0644 independent of the caller's mask, and the umask is
    // restored before any assertion can return.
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
    // The link must stay a link, with the new bytes landing in its target.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadAll(target), "new");
}

TEST(SafeSave, SyncsTheNewFileThenItsFolder)
{
    TempDir dir;
    const std::string path = dir.Path("a.bin");
    // Cleared so that only syncs made by this save are compared: the new file first, then its
    // folder, and nothing else.
    g_Synced.clear();
    EXPECT_TRUE(Save(path, "new"));
    const std::vector<std::pair<dev_t, ino_t>> expected{IdOf(path), IdOf(dir.Root().string())};
    EXPECT_EQ(g_Synced, expected);
}

namespace {

// Id used as both user and group for the child, which then owns neither the folder nor the file
// that root made.
constexpr uid_t Nobody = 65534;

struct SBytes {
    std::string bytes;
    // Minimal object for SaveToPath. It writes its string and passes on the result of WriteBytes.
    bool WriteToFile(CBinFile& file) const
    {
        return file.WriteBytes(bytes.data(), static_cast<int>(bytes.size()));
    }
};

// What a user who owns neither the folder nor the file gets from a save.
struct SUnprivilegedSave {
    const char* what;
    mode_t folderMode;
    // Set on the file before the save, and expected to be unchanged afterwards.
    mode_t fileMode;
    EFileResult result;
    const char* bytesAfter;
};

// Runs in the child, as the unprivileged user: 0 when every check holds,
// otherwise the number of the first that failed.
int SaveAsNobody(const SUnprivilegedSave& c, const std::string& folder, const std::string& path)
{
    // Groups are dropped before the user id, because after setuid the process could no longer
    // change them. geteuid confirms that the switch took effect.
    if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0 || geteuid() != Nobody)
        return 1;
    if (Basic::SaveToPath(SBytes{"new bytes"}, path.c_str()) != c.result)
        return 2;
    if (ReadAll(path) != c.bytesAfter)
        return 3;
    struct stat info {};
    // Owner and group must still be 0, so the save may not leave behind a file owned by the child.
    if (stat(path.c_str(), &info) != 0 || (info.st_mode & 07777) != c.fileMode || info.st_uid != 0 || info.st_gid != 0)
        return 4;
    if (std::distance(fs::directory_iterator(folder), fs::directory_iterator()) != 1)
        return 5;
    return 0;
}

}  // namespace

// A user may save exactly where an open for writing would let them; the
// file keeps its mode and owner either way.
TEST(SafeSave, UnprivilegedUserSavesOnlyWhatTheyMayWrite)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to switch to an unprivileged user";
    // A read-only file is refused even in a writable folder where replacing it would be possible.
    // A writable file is written in place even when the folder is read-only.
    const SUnprivilegedSave cases[] = {
        {"read-only file, writable folder", 0777, 0444, EFileResult::CannotOpen, "old"},
        {"read-only file, read-only folder", 0755, 0444, EFileResult::CannotOpen, "old"},
        {"writable file, read-only folder: written in place", 0755, 0666, EFileResult::Done, "new bytes"},
        {"another user's writable file: written in place", 0777, 0666, EFileResult::Done, "new bytes"},
    };
    for (const SUnprivilegedSave& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // 0711 lets the child pass through the temporary root to the work folder without being
        // able to list it.
        ASSERT_EQ(chmod(dir.Root().c_str(), 0711), 0);
        const std::string folder = dir.Path("work");
        ASSERT_EQ(mkdir(folder.c_str(), c.folderMode), 0);
        // mkdir's mode is reduced by the umask, so chmod sets the exact bits the case asks for.
        ASSERT_EQ(chmod(folder.c_str(), c.folderMode), 0);
        const std::string path = dir.Write("work/target.bin", "old");
        ASSERT_EQ(chmod(path.c_str(), c.fileMode), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            _exit(SaveAsNobody(c, folder, path));
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1 no switch, 2 outcome, 3 bytes, 4 mode or owner, 5 stray files";
    }
}

// An empty name names no file: it is refused before a temporary file is
// made in the working folder.
TEST(SafeSave, EmptyNameCannotBeOpenedAndMakesNoFile)
{
    TempDir dir;
    const fs::path before = fs::current_path();
    // Working inside the empty temporary folder means any file made relative to the empty name
    // would be counted; the old folder is restored at the end, since only non-fatal checks come
    // between.
    fs::current_path(dir.Root());
    const CBinFile file("", "wb");
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(EntriesIn(dir), 0u);
    EXPECT_EQ(Basic::SaveToPath(SBytes{"new bytes"}, ""), EFileResult::CannotOpen);
    EXPECT_EQ(EntriesIn(dir), 0u);
    fs::current_path(before);
}

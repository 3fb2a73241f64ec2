#include "basic/SafeSave.h"

#include "basic/FileSystem.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Basic {

namespace {

// The file a path finally names, following symbolic links; the path itself
// when it does not exist yet.
std::string ResolveTarget(const std::string& path)
{
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved))
        return resolved;
    return path;
}

mode_t DefaultFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Asks the system whether the effective user may open the file for writing.
bool MayWrite(const std::string& path)
{
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// A pipe or a socket is no file to save to; a device such as /dev/null is.
bool IsWritableInPlace(mode_t kind) { return !S_ISFIFO(kind) && !S_ISSOCK(kind); }

// Makes a rename in `folder` durable. A folder that cannot be opened for
// reading, or a file system that cannot sync folders, leaves it to the system.
bool SyncFolder(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool synced = fsync(fd) == 0 || errno == EINVAL;
    close(fd);
    return synced;
}

}  // namespace

CSafeSave::~CSafeSave() { Discard(); }

std::FILE* CSafeSave::Begin(const char* path)
{
    Discard();
    if (*path == '\0')
        return nullptr;
    const std::string target = ResolveTarget(FileSystemName(path));
    struct stat info {};
    if (stat(target.c_str(), &info) != 0) {
        if (BeginTemporary(target, DefaultFileMode(), static_cast<uid_t>(-1), static_cast<gid_t>(-1)))
            return m_Stream;
        return BeginInPlace(target, true);
    }
    if (!S_ISREG(info.st_mode))
        return BeginInPlace(target, false);
    if (!MayWrite(target))
        return nullptr;
    if (BeginTemporary(target, info.st_mode & 07777, info.st_uid, info.st_gid))
        return m_Stream;
    return BeginInPlace(target, true);
}

std::FILE* CSafeSave::BeginInPlace(const std::string& path, bool sync)
{
    struct stat info {};
    m_Stream = OpenStream(path, O_WRONLY | O_CREAT | O_TRUNC, "wb", IsWritableInPlace, info);
    m_Sync = sync;
    return m_Stream;
}

std::FILE* CSafeSave::BeginTemporary(const std::string& target, mode_t mode, uid_t uid, gid_t gid)
{
    std::string pattern = FolderOf(target) + "/." + BaseNameOf(target) + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0)
        return nullptr;
    m_Temporary = name.data();
    m_Target = target;
    // The owner first: changing it may clear the set-id bits.
    if (fchown(fd, uid, gid) != 0 || fchmod(fd, mode) != 0 || !(m_Stream = fdopen(fd, "wb"))) {
        close(fd);
        Discard();
        return nullptr;
    }
    m_Sync = true;
    return m_Stream;
}

bool CSafeSave::Finish(bool writtenOk)
{
    if (!m_Stream)
        return false;
    bool ok = writtenOk && std::fflush(m_Stream) == 0 && !std::ferror(m_Stream);
    if (ok && m_Sync)
        ok = fsync(fileno(m_Stream)) == 0;
    ok = std::fclose(m_Stream) == 0 && ok;
    m_Stream = nullptr;
    if (ok && !m_Temporary.empty()) {
        ok = std::rename(m_Temporary.c_str(), m_Target.c_str()) == 0;
        if (ok) {
            m_Temporary.clear();
            ok = SyncFolder(FolderOf(m_Target));
        }
    }
    Discard();
    return ok;
}

void CSafeSave::Discard()
{
    if (m_Stream) {
        std::fclose(m_Stream);
        m_Stream = nullptr;
    }
    if (!m_Temporary.empty()) {
        unlink(m_Temporary.c_str());
        m_Temporary.clear();
    }
    m_Target.clear();
    m_Sync = false;
}

}  // namespace Basic

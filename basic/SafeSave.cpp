#include "basic/SafeSave.h"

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
std::string ResolveTarget(const char* path)
{
    char resolved[PATH_MAX];
    if (realpath(path, resolved))
        return resolved;
    return path;
}

unsigned DefaultFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666u & ~static_cast<unsigned>(mask);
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

}  // namespace

CSafeSave::~CSafeSave() { Discard(); }

std::FILE* CSafeSave::Begin(const char* path)
{
    Discard();
    const std::string target = ResolveTarget(path);
    struct stat info {};
    if (stat(target.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            return BeginInPlace(target);
        if (std::FILE* stream = BeginTemporary(target, info.st_mode & 07777)) {
            if (fchown(fileno(stream), info.st_uid, info.st_gid) != 0) {
                // Keeping the owner is best effort; the permission bits are kept.
            }
            return stream;
        }
        return nullptr;
    }
    return BeginTemporary(target, DefaultFileMode());
}

std::FILE* CSafeSave::BeginInPlace(const std::string& path)
{
    m_Stream = std::fopen(path.c_str(), "wb");
    return m_Stream;
}

std::FILE* CSafeSave::BeginTemporary(const std::string& target, unsigned mode)
{
    std::string pattern = FolderOf(target) + "/." + BaseNameOf(target) + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0)
        return nullptr;
    m_Temporary = name.data();
    m_Target = target;
    if (fchmod(fd, mode) != 0 || !(m_Stream = fdopen(fd, "wb"))) {
        close(fd);
        Discard();
        return nullptr;
    }
    return m_Stream;
}

bool CSafeSave::Finish(bool writtenOk)
{
    if (!m_Stream)
        return false;
    bool ok = writtenOk && std::fflush(m_Stream) == 0 && !std::ferror(m_Stream);
    if (ok && !m_Temporary.empty())
        ok = fsync(fileno(m_Stream)) == 0;
    ok = std::fclose(m_Stream) == 0 && ok;
    m_Stream = nullptr;
    if (m_Temporary.empty())
        return ok;
    if (ok)
        ok = std::rename(m_Temporary.c_str(), m_Target.c_str()) == 0;
    if (ok)
        m_Temporary.clear();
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
}

}  // namespace Basic

#pragma once

#include <cstdio>
#include <string>
#include <sys/types.h>

namespace Basic {

// Writes a file so that the old one stays intact until the new one is
// complete: the bytes go to a temporary file in the same folder, which
// replaces the target only when everything was written, synced and closed;
// the folder is then synced too. A target that the user may not write is
// refused, as an open for writing would refuse it, and so is a pipe or a
// socket. A target that exists and is another kind of file than a regular
// one (a device), and a file whose folder cannot take the temporary file or
// whose owner the temporary file cannot keep, is written in place. The path
// is a name of the programs (see FileSystemName).
class CSafeSave {
public:
    CSafeSave() = default;
    CSafeSave(const CSafeSave&) = delete;
    CSafeSave& operator=(const CSafeSave&) = delete;
    ~CSafeSave();

    // The stream to write to, or null when the target cannot be written or
    // the name is empty.
    std::FILE* Begin(const char* path);
    // Closes the stream; commits when `writtenOk` and closing succeeded,
    // otherwise removes the temporary file. True when the target now holds
    // every byte.
    bool Finish(bool writtenOk);

private:
    std::FILE* BeginInPlace(const std::string& path, bool sync);
    // The temporary file gets `mode` and the owner `uid`, `gid` (-1 keeps
    // the user's own); null when it cannot be made so.
    std::FILE* BeginTemporary(const std::string& target, mode_t mode, uid_t uid, gid_t gid);
    void Discard();

    std::FILE* m_Stream = nullptr;
    bool m_Sync = false;  // a regular file is synced before it counts as saved
    std::string m_Target;
    std::string m_Temporary;
};

}  // namespace Basic

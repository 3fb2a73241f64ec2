#pragma once

#include <cstdio>
#include <string>

namespace Basic {

// Writes a file so that the old one stays intact until the new one is
// complete: the bytes go to a temporary file in the same folder, which
// replaces the target only when everything was written and closed. A target
// that exists and is not a regular file (a device, a pipe) is written in place.
class CSafeSave {
public:
    CSafeSave() = default;
    CSafeSave(const CSafeSave&) = delete;
    CSafeSave& operator=(const CSafeSave&) = delete;
    ~CSafeSave();

    // The stream to write to, or null when it cannot be created.
    std::FILE* Begin(const char* path);
    // Closes the stream; commits when `writtenOk` and closing succeeded,
    // otherwise removes the temporary file. True when the target now holds
    // every byte.
    bool Finish(bool writtenOk);

private:
    std::FILE* BeginInPlace(const std::string& path);
    std::FILE* BeginTemporary(const std::string& target, unsigned mode);
    void Discard();

    std::FILE* m_Stream = nullptr;
    std::string m_Target;
    std::string m_Temporary;
};

}  // namespace Basic

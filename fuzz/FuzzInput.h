#pragma once

// The readers take a path, so each input goes to one temporary file of the
// fuzzing process, rewritten for every run.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Fuzz {

// The folder for this process's scratch files: a memory file system when
// there is one, since the files are rewritten for every run.
inline const std::string& ScratchFolder()
{
    static const std::string folder = [] {
        struct stat info {};
        return std::string(stat("/dev/shm", &info) == 0 && S_ISDIR(info.st_mode) ? "/dev/shm" : "/tmp");
    }();
    return folder;
}

// The file each input is written to; never destroyed, so that the exit
// handler can still remove it.
inline const char* InputPath()
{
    static const std::string* const path = [] {
        auto* made = new std::string(ScratchFolder() + "/ysfuzz.XXXXXX");
        const int fd = mkstemp(made->data());
        if (fd >= 0)
            close(fd);
        std::atexit([] { unlink(path->c_str()); });
        return made;
    }();
    return path->c_str();
}

inline const char* WriteInput(const std::uint8_t* data, std::size_t size)
{
    const char* path = InputPath();
    std::FILE* file = std::fopen(path, "wb");
    if (file) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    return path;
}

}  // namespace Fuzz

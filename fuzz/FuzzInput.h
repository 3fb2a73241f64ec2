#pragma once

// The readers take a path, so each input goes to one temporary file of the
// fuzzing process, rewritten for every run.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace Fuzz {

inline const char* WriteInput(const std::uint8_t* data, std::size_t size)
{
    static std::string path = [] {
        std::string pattern = "/tmp/ysfuzz.XXXXXX";
        const int fd = mkstemp(pattern.data());
        if (fd >= 0)
            close(fd);
        std::atexit([] { unlink(path.c_str()); });
        return pattern;
    }();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    return path.c_str();
}

}  // namespace Fuzz

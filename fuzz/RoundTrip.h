#pragma once

// The save-read-save oracle: a record that reads is saved, the saved bytes
// are read back into a fresh record, and that record is saved again. A
// writer and a reader that agree give the same image twice.

#include "FuzzInput.h"

#include "basic/RecordFile.h"

#include <cstdio>
#include <string>
#include <unistd.h>
#include <utility>

namespace Fuzz {

// The file this process saves its images to.
inline const char* ImagePath()
{
    static const std::string path = ScratchFolder() + "/ysfuzz-image." + std::to_string(getpid());
    return path.c_str();
}

inline std::string ReadImage(const char* path)
{
    std::string bytes;
    if (std::FILE* file = std::fopen(path, "rb")) {
        char chunk[65536];
        std::size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
            bytes.append(chunk, got);
        std::fclose(file);
    }
    return bytes;
}

// Traps, which the fuzzer reports, when `holds` is false.
inline void Require(bool holds)
{
    if (!holds)
        __builtin_trap();
}

// The image of `record` and the image of the record read back from it. A
// save that fails and a saved image that does not read back are findings.
template <typename Record>
std::pair<std::string, std::string> SaveReadSave(const Record& record)
{
    using Basic::EFileResult;
    Require(Basic::SaveToPath(record, ImagePath()) == EFileResult::Done);
    std::string first = ReadImage(ImagePath());
    Record reread;
    Require(Basic::LoadFromPath(reread, ImagePath()) == EFileResult::Done);
    Require(Basic::SaveToPath(reread, ImagePath()) == EFileResult::Done);
    std::string second = ReadImage(ImagePath());
    unlink(ImagePath());
    return {std::move(first), std::move(second)};
}

template <typename Record>
void CheckSaveReadSave(const Record& record)
{
    const auto [first, second] = SaveReadSave(record);
    Require(first == second);
}

}  // namespace Fuzz

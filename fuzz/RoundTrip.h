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

// Saves `record` to ImagePath() and answers the saved bytes; a save that
// fails is a finding.
template <typename Record>
std::string SaveImage(const Record& record)
{
    Require(Basic::SaveToPath(record, ImagePath()) == Basic::EFileResult::Done);
    return ReadImage(ImagePath());
}

// The bytes that saving `record` writes.
template <typename Record>
std::string SavedBytes(const Record& record)
{
    std::string bytes = SaveImage(record);
    unlink(ImagePath());
    return bytes;
}

// The image of `record` and the image of the record read back from it. A
// saved image that does not read back is a finding.
template <typename Record>
std::pair<std::string, std::string> SaveReadSave(const Record& record)
{
    std::string first = SaveImage(record);
    Record reread;
    Require(Basic::LoadFromPath(reread, ImagePath()) == Basic::EFileResult::Done);
    return {std::move(first), SavedBytes(reread)};
}

template <typename Record>
void CheckSaveReadSave(const Record& record)
{
    const auto [first, second] = SaveReadSave(record);
    Require(first == second);
}

}  // namespace Fuzz

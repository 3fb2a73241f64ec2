#pragma once

#include "basic/BinFile.h"

namespace Basic {

// Opens `path` for reading and lets `record` read itself from it; false for
// a null path, a file that cannot be opened, or a read that fails.
template <typename Record>
bool LoadFromPath(Record& record, const char* path)
{
    if (!path)
        return false;
    CBinFile file(path, "rb");
    if (!file.IsOpen())
        return false;
    const bool read = record.ReadFromFile(file);
    file.Close();
    return read;
}

// Writes `record` to `path`; true only when every byte reached the file.
template <typename Record>
bool SaveToPath(const Record& record, const char* path)
{
    if (!path)
        return false;
    CBinFile file(path, "wb");
    if (!file.IsOpen())
        return false;
    const bool written = record.WriteToFile(file);
    return file.Close() && written;
}

}  // namespace Basic

#pragma once

#include "basic/BinFile.h"

namespace Basic {

// How loading or saving a record file by path ended.
enum class EFileResult {
    Done,
    CannotOpen,  // the file could not be opened or created
    Failed,      // opened, but the read or the write did not complete
};

// Opens `path` for reading and lets `record` read itself from it.
template <typename Record>
EFileResult LoadFromPath(Record& record, const char* path)
{
    if (!path)
        return EFileResult::CannotOpen;
    CBinFile file(path, "rb");
    if (!file.IsOpen())
        return EFileResult::CannotOpen;
    const bool read = record.ReadFromFile(file);
    file.Close();
    return read ? EFileResult::Done : EFileResult::Failed;
}

// Writes `record` to `path`; Done only when every byte reached the file.
template <typename Record>
EFileResult SaveToPath(const Record& record, const char* path)
{
    if (!path)
        return EFileResult::CannotOpen;
    CBinFile file(path, "wb");
    if (!file.IsOpen())
        return EFileResult::CannotOpen;
    const bool written = record.WriteToFile(file);
    return file.Close() && written ? EFileResult::Done : EFileResult::Failed;
}

}  // namespace Basic

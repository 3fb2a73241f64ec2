#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace Basic {

// File names are texts of the programs, bytes of Windows-1252, like every
// other text. The file system names files in UTF-8; a name is turned into
// that only where a file is opened, created, renamed or tested.
std::string FileSystemName(std::string_view name);
// The name of the programs for a file system name; nothing when that is
// no valid UTF-8 or holds a character that Windows-1252 cannot hold.
std::optional<std::string> NameFromFileSystem(std::string_view fileSystemName);

// Opens the file at a file system path with `flags` (of open(2)) as a
// stream of `mode`, never waiting: a named pipe would make a plain open wait
// for its other end. Null when the open fails or the opened file's kind
// (its st_mode) is not `accepted`; `info` receives the opened file's status.
std::FILE* OpenStream(const std::string& path, int flags, const char* mode, bool (*accepted)(mode_t kind),
                      struct stat& info);

}  // namespace Basic

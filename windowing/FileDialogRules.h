#pragma once

#include <string>
#include <vector>

namespace Windowing {

// "Description|pattern|Description|pattern" as Qt name filters,
// "Description (pattern)"; patterns separated by ';' become space-separated.
std::vector<std::string> NameFilters(const std::string& filter);
// The default extension without its leading dot: ".ymb" and "ymb" give "ymb".
std::string DefaultSuffix(const std::string& defaultExt);
// The path with the default extension added when its file name has none.
std::string WithDefaultExt(const std::string& path, const std::string& defaultExt);
// Whether an open dialog can open the path: anything but a folder, as Qt's
// dialog opens a named pipe too.
bool NamesFile(const std::string& path);
// The file an open dialog opens for a chosen path: the path as chosen when it
// names a file, otherwise the path with the default extension.
std::string FileToOpen(const std::string& path, const std::string& defaultExt);

}  // namespace Windowing

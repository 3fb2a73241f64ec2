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

}  // namespace Windowing

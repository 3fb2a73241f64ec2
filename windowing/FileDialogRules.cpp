/*
 * Holds the string rules behind the file dialog. NameFilters turns a bar-separated filter into Qt
 * name filters. DefaultSuffix, WithDefaultExt and FileToOpen decide which name an open dialog
 * looks for. FileToOpen keeps the path as it stands when it names a file, and only otherwise adds
 * the extension. NamesFile is the only step that touches the file system.
 */
#include "windowing/FileDialogRules.h"

#include <algorithm>
#include <filesystem>

namespace Windowing {

namespace {

std::vector<std::string> SplitAtBars(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Each bar ends a part, so "a|b|" gives "a", "b" and an empty last part, and a text with no
    // bar gives one part.
    for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::vector<std::string> NameFilters(const std::string& filter)
{
    std::vector<std::string> filters;
    if (filter.empty())
        return filters;
    const std::vector<std::string> parts = SplitAtBars(filter);
    // Parts pair up as description and pattern, so a last description without a pattern is
    // dropped.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns = parts[i + 1];
        std::replace(patterns.begin(), patterns.end(), ';', ' ');
        const std::string& description = parts[i];
        const std::string shown = "(" + patterns + ")";
        // For example, "Maps|*.ymb;*.txt" gives "Maps (*.ymb *.txt)". A description that already
        // ends in "(*.ymb *.txt)" is kept as it is.
        filters.push_back(EndsWith(description, shown) ? description : description + " " + shown);
    }
    return filters;
}

std::string DefaultSuffix(const std::string& defaultExt)
{
    return !defaultExt.empty() && defaultExt[0] == '.' ? defaultExt.substr(1) : defaultExt;
}

std::string WithDefaultExt(const std::string& path, const std::string& defaultExt)
{
    const std::string suffix = DefaultSuffix(defaultExt);
    const std::size_t nameStart = path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1;
    const bool hasExtension = path.find('.', nameStart) != std::string::npos;
    // Any dot in the file name counts as an extension, so "notes.old" and ".hidden" stay
    // unchanged. An empty path, or one ending in a slash, also stays unchanged.
    if (suffix.empty() || hasExtension || nameStart == path.size())
        return path;
    return path + "." + suffix;
}

bool NamesFile(const std::string& path)
{
    std::error_code error;
    // The error_code overloads report failure instead of throwing, so a path that cannot be
    // checked gives false.
    return std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error);
}

std::string FileToOpen(const std::string& path, const std::string& defaultExt)
{
    return NamesFile(path) ? path : WithDefaultExt(path, defaultExt);
}

}  // namespace Windowing

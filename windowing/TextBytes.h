#pragma once

#include <string>
#include <string_view>

class QString;

namespace Windowing {

// Texts cross the layer as bytes. On screen each byte is one character of
// Windows-1252; its five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand
// for the control characters of the same number, so every byte round-trips.
QString BytesToQString(std::string_view bytes);
// Characters that no byte stands for become '?'.
std::string QStringToBytes(const QString& text);

// A path as the file system's bytes.
std::string QStringToPath(const QString& path);

}  // namespace Windowing

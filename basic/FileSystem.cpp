/*
 * Turns the programs' Windows-1252 names into UTF-8 file system names and back, and opens files
 * without waiting. FileSystemName maps each byte through CharacterOf and encodes it;
 * NameFromFileSystem decodes each sequence with TakeUtf8 and maps it back with ByteOf, giving
 * nothing for the whole name at the first character that fails. OpenStream opens non-blocking,
 * checks the file's kind, then restores blocking before making the stream.
 */
#include "basic/FileSystem.h"

#include "basic/Windows1252.h"

#include <fcntl.h>
#include <unistd.h>

namespace Basic {

namespace {

// Encodes at most three bytes, which covers every CharacterOf value; for example 0x20AC becomes E2
// 82 AC.
void AppendUtf8(std::string& to, char32_t character)
{
    if (character < 0x80) {
        to.push_back(static_cast<char>(character));
    } else if (character < 0x800) {
        to.push_back(static_cast<char>(0xC0 | (character >> 6)));
        to.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else {
        to.push_back(static_cast<char>(0xE0 | (character >> 12)));
        to.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        to.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    }
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The character of the UTF-8 sequence at `at`, which it steps past; nothing
// for a sequence that is broken, too long for its value, or beyond U+FFFF
// (Windows-1252 holds no such character).
std::optional<char32_t> TakeUtf8(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    // Four-byte leads and stray continuation bytes give length 0 and are refused.
    const std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 0;
    if (length == 0 || text.size() - at < length)
        return std::nullopt;
    char32_t character = length == 1 ? lead : lead & (length == 2 ? 0x1F : 0x0F);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(next))
            return std::nullopt;
        character = (character << 6) | (next & 0x3F);
    }
    // Rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes need.
    const char32_t smallest[] = {0, 0, 0x80, 0x800};
    if (character < smallest[length])
        return std::nullopt;
    at += length;
    return character;
}

}  // namespace

std::string FileSystemName(std::string_view name)
{
    std::string converted;
    converted.reserve(name.size());
    for (char byte : name)
        AppendUtf8(converted, Windows1252::CharacterOf(static_cast<unsigned char>(byte)));
    return converted;
}

std::optional<std::string> NameFromFileSystem(std::string_view fileSystemName)
{
    std::string name;
    name.reserve(fileSystemName.size());
    for (std::size_t at = 0; at < fileSystemName.size();) {
        const std::optional<char32_t> character = TakeUtf8(fileSystemName, at);
        const std::optional<char> byte = character ? Windows1252::ByteOf(*character) : std::nullopt;
        if (!byte)
            return std::nullopt;
        name.push_back(*byte);
    }
    return name;
}

std::FILE* OpenStream(const std::string& path, int flags, const char* mode, bool (*accepted)(mode_t kind),
                      struct stat& info)
{
    const int fd = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    // Reads and writes wait as usual once the file is known to be no pipe.
    const int status = fcntl(fd, F_GETFL);
    std::FILE* stream = nullptr;
    // The kind is checked before fdopen; any failure on the way leaves no stream, so the
    // descriptor is closed below.
    if (fstat(fd, &info) == 0 && accepted(info.st_mode) && status != -1 &&
        fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == 0)
        stream = fdopen(fd, mode);
    if (!stream)
        close(fd);
    return stream;
}

}  // namespace Basic

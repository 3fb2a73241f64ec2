#include "basic/FileSystem.h"

#include <gtest/gtest.h>

#include <string>

using Basic::FileSystemName;
using Basic::NameFromFileSystem;

namespace {

struct NamePair {
    const char* name;        // Windows-1252
    const char* fileSystem;  // UTF-8
};

const NamePair Pairs[] = {
    {"plain/ascii.ymb", "plain/ascii.ymb"},
    {"b\xFC" "cher", "b\xC3\xBC" "cher"},
    {"caf\xE9", "caf\xC3\xA9"},
    {"\x80" "uro", "\xE2\x82\xAC" "uro"},
    {"\xFF", "\xC3\xBF"},
    {"\x81", "\xC2\x81"},  // unassigned in Windows-1252: the control character of that number
};

}  // namespace

TEST(FileSystemNames, AreTheUtf8OfTheWindows1252Name)
{
    for (const NamePair& pair : Pairs) {
        SCOPED_TRACE(pair.name);
        EXPECT_EQ(FileSystemName(pair.name), pair.fileSystem);
        EXPECT_EQ(NameFromFileSystem(pair.fileSystem), pair.name);
    }
}

TEST(FileSystemNames, EveryByteOfANameComesBack)
{
    std::string every;
    for (int byte = 1; byte < 256; ++byte)
        every.push_back(static_cast<char>(byte));
    EXPECT_EQ(NameFromFileSystem(FileSystemName(every)), every);
}

TEST(FileSystemNames, ANameThatWindows1252CannotHoldHasNoName)
{
    const char* const unusable[] = {
        "\xCE\xA9.ymb",          // Greek capital omega
        "\xE6\x9C\xAC.ymb",      // a CJK ideograph
        "\xF0\x9F\x90\xBA.ymb",  // beyond U+FFFF
        "b\xFC" "cher.ymb",      // no UTF-8: a Latin-1 byte on disk
        "\xC3",                  // cut short
        "\xC0\xAF",              // an overlong slash
        "\xE0\x81\xA9",          // an overlong letter
    };
    for (const char* fileSystemName : unusable)
        EXPECT_EQ(NameFromFileSystem(fileSystemName), std::nullopt) << fileSystemName;
}

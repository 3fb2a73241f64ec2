#pragma once

// Runs the chat readers and writers on real files in a private folder.

#include "basic/BinFile.h"
#include "rpgsystem/chat/ChatManuscript.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace ChatFiles {

// The bytes that `write` puts into a new file; the write must succeed.
template <typename Write>
std::string Written(Write write)
{
    TestSupport::TempDir dir;
    const std::string path = dir.Path("out.npc");
    Basic::CBinFile file(path.c_str(), "wb");
    EXPECT_TRUE(write(file));
    EXPECT_TRUE(file.Close());
    return TestSupport::ReadAll(path);
}

inline std::string Saved(RpgSystem::CChatManuscript& manuscript)
{
    return Written([&](Basic::CBinFile& file) { return manuscript.WriteToFile(file); });
}

inline bool Load(RpgSystem::CChatManuscript& manuscript, const std::string& bytes)
{
    TestSupport::TempDir dir;
    const std::string path = dir.Write("in.npc", bytes);
    Basic::CBinFile file(path.c_str(), "rb");
    return manuscript.ReadFromFile(file);
}

}  // namespace ChatFiles

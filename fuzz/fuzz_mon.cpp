#include "FuzzInput.h"

#include "rpgsystem/MonsterTypeBundle.h"

#include <cstddef>
#include <cstdint>

// Reads the input as a single-monster file; a record that reads is written
// back out, so that the writer sees every value the reader accepts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using RpgSystem::CMonsterTypeBundle;
    const char* path = Fuzz::WriteInput(data, size);
    RpgSystem::CMonsterType monster;
    if (CMonsterTypeBundle::LoadMonsterFile(path, monster) == Basic::EFileResult::Done)
        CMonsterTypeBundle::SaveMonsterFile("/dev/null", monster);
    return 0;
}

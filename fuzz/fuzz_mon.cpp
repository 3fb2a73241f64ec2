#include "FuzzInput.h"
#include "RoundTrip.h"

#include "rpgsystem/MonsterTypeBundle.h"

#include <cstddef>
#include <cstdint>

// Reads the input as a single-monster file; a record that reads is saved,
// read back and saved again, to the same bytes, so that the writer sees
// every value the reader accepts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using RpgSystem::CMonsterTypeBundle;
    const char* path = Fuzz::WriteInput(data, size);
    RpgSystem::CMonsterType monster;
    if (CMonsterTypeBundle::LoadMonsterFile(path, monster) == Basic::EFileResult::Done)
        Fuzz::CheckSaveReadSave(monster);
    return 0;
}

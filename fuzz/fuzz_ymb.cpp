#include "FuzzInput.h"
#include "RoundTrip.h"

#include "rpgsystem/MonsterTypeBundle.h"

#include <cstddef>
#include <cstdint>

// Reads the input as a monster bundle, twice into one bundle, so that a read
// that succeeds also replaces a filled bundle; a bundle that reads must come
// back in: saved, read back and saved again, to the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* path = Fuzz::WriteInput(data, size);
    RpgSystem::CMonsterTypeBundle bundle;
    if (bundle.LoadFile(path) == Basic::EFileResult::Done && bundle.LoadFile(path) == Basic::EFileResult::Done)
        Fuzz::CheckSaveReadSave(bundle);
    return 0;
}

#include "FuzzInput.h"

#include "rpgsystem/ItemTypeBundle.h"

#include <cstddef>
#include <cstdint>

// Reads the input as an item bundle, twice into one bundle, so that a read
// that succeeds also replaces a filled bundle.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* path = Fuzz::WriteInput(data, size);
    RpgSystem::CItemTypeBundle bundle;
    bundle.LoadFile(path);
    bundle.LoadFile(path);
    return 0;
}

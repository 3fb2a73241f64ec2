#pragma once

#include "basic/BinFile.h"
#include "basic/CharString.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace RpgSystem {

struct SShopItem {
    char ItemName[Basic::CBinFile::NameWidth] = {};
    std::int32_t Count = 1;
};

struct SShopCraftRecepy {
    char Names[6][Basic::CBinFile::NameWidth] = {};
};

using TDShopItemVec = std::vector<std::unique_ptr<SShopItem>>;
using TDShopCraftVec = std::vector<std::unique_ptr<SShopCraftRecepy>>;

// A shop of an item bundle. Only Total is computed; the other fields are read
// and kept.
class CItemShop {
public:
    static constexpr int NameWidth = Basic::CBinFile::NameWidth;
    // The shortest stored record (empty lists and string); it bounds a count
    // of records against the rest of a file.
    static constexpr int MinRecordBytes = 220;

    CItemShop();

    // The defaults, with empty lists.
    void Reset();
    // Answers false, leaving the shop as it was, when the file is not open or
    // the record cannot be read whole.
    bool ReadFromFile(Basic::CBinFile& file);
    // Total := the sum of Count over Items1, wrapping around like int32.
    void UpdateTotal();

    char Name[NameWidth];
    std::int32_t Int1;
    float Float1;
    float Float2;
    TDShopItemVec Items1;
    std::int32_t Total;
    TDShopItemVec Items2;
    std::int32_t Int2;
    std::int32_t Ints1[32];
    std::int32_t Int3;
    std::int32_t Int4;
    std::int32_t Int5;
    TDShopCraftVec CraftRecepies;
    std::int32_t Int6;
    float Float3;
    std::int32_t Int7;
    Basic::CCharString String;

private:
    void ReadFields(Basic::CBinFile& file);
};

}  // namespace RpgSystem

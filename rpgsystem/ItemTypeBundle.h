#pragma once

#include "basic/BinFile.h"
#include "basic/RecordFile.h"
#include "rpgsystem/ItemShop.h"
#include "rpgsystem/ItemType.h"
#include "rpgsystem/ItemTypeFamily.h"

#include <vector>

namespace RpgSystem {

using TDItemTypeVec = std::vector<CItemType*>;
using TDItemFamilyVec = std::vector<CItemTypeFamily*>;
using TDShopVec = std::vector<CItemShop*>;

// The contents of an item bundle file (".yib"), which the system only reads.
// The lists own their records.
class CItemTypeBundle {
public:
    CItemTypeBundle() = default;
    CItemTypeBundle(const CItemTypeBundle&) = delete;
    CItemTypeBundle& operator=(const CItemTypeBundle&) = delete;
    ~CItemTypeBundle();

    // Empties the lists without deleting their records.
    void ClearLists();
    // Deletes every record, then empties the lists.
    void Clear();
    // Answers false, leaving the bundle as it was, when the file is not open,
    // the bundle cannot be read whole or bytes follow it.
    bool ReadFromFile(Basic::CBinFile& file);
    Basic::EFileResult LoadFile(const char* path);
    // The list itself; callers may reorder it.
    TDItemTypeVec& GetItemTypes() { return ItemTypes; }

    TDItemTypeVec ItemTypes;
    TDItemFamilyVec Families;
    TDShopVec Shops;

private:
    void ReadLists(Basic::CBinFile& file);
    void TakeListsOf(CItemTypeBundle& other);
};

}  // namespace RpgSystem

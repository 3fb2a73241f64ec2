/*
 * Reads one shop record: fixed fields, two item lists, a list of craft recipes and a trailing
 * string, with a count before each list. Reading fills a fresh shop and tests the file for
 * failure. Only then does it compute Total from Items1 and move the result in.
 */
#include "rpgsystem/ItemShop.h"

#include <cstring>
#include <utility>

namespace RpgSystem {

using Basic::CBinFile;

namespace {

// One stored item is a name of NameWidth bytes and an int32 count; ReadCount uses this size to
// bound the list length.
constexpr int ShopItemBytes = CBinFile::NameWidth + 4;
constexpr int CraftRecepyBytes = 6 * CBinFile::NameWidth;

void ReadShopItems(CBinFile& file, TDShopItemVec& items)
{
    const int count = file.ReadCount(ShopItemBytes);
    // Stops at the first failed read instead of filling the rest of the count with unread items.
    for (int i = 0; i < count && !file.Failed(); ++i) {
        auto item = std::make_unique<SShopItem>();
        file.ReadText(item->ItemName, CBinFile::NameWidth);
        item->Count = file.ReadInt();
        items.push_back(std::move(item));
    }
}

void ReadCraftRecepies(CBinFile& file, TDShopCraftVec& recepies)
{
    const int count = file.ReadCount(CraftRecepyBytes);
    for (int i = 0; i < count && !file.Failed(); ++i) {
        auto recepy = std::make_unique<SShopCraftRecepy>();
        for (auto& name : recepy->Names)
            file.ReadText(name, CBinFile::NameWidth);
        recepies.push_back(std::move(recepy));
    }
}

}  // namespace

CItemShop::CItemShop() { Reset(); }

void CItemShop::Reset()
{
    std::memset(Name, 0, sizeof(Name));
    Int1 = 0;
    Float1 = 1.6f;
    Float2 = 0.3f;
    Items1.clear();
    Total = 0;
    Items2.clear();
    Int2 = 0;
    std::memset(Ints1, 0, sizeof(Ints1));
    Int3 = 6;
    Int4 = 20;
    Int5 = 0;
    CraftRecepies.clear();
    Int6 = 2;
    Float3 = 1.6f;
    Int7 = 0;
    String = "";
}

bool CItemShop::ReadFromFile(CBinFile& file)
{
    if (!file.IsOpen())
        return false;
    CItemShop fresh;
    fresh.ReadFields(file);
    if (file.Failed())
        return false;
    // Computed only after a successful read; the stored fields hold no total.
    fresh.UpdateTotal();
    *this = std::move(fresh);
    return true;
}

// The stored order differs from the order of the members.
void CItemShop::ReadFields(CBinFile& file)
{
    file.ReadInt();  // the version; every version has one layout
    file.ReadText(Name, NameWidth);
    Float1 = file.ReadFloat();
    Float2 = file.ReadFloat();
    Int1 = file.ReadInt();
    Int2 = file.ReadInt();
    for (auto& value : Ints1)
        value = file.ReadInt();
    Int3 = file.ReadInt();
    Int4 = file.ReadInt();
    Int5 = file.ReadInt();
    Int7 = file.ReadInt();
    Float3 = file.ReadFloat();
    Int6 = file.ReadInt();
    ReadShopItems(file, Items1);
    ReadShopItems(file, Items2);
    ReadCraftRecepies(file, CraftRecepies);
    String = file.ReadString();
}

void CItemShop::UpdateTotal()
{
    // Summed unsigned so that overflow wraps: counts 2147483647 and 1 give 2147483648, which
    // becomes -2147483648 as int32.
    std::uint32_t sum = 0;
    for (const auto& item : Items1)
        sum += static_cast<std::uint32_t>(item->Count);
    Total = static_cast<std::int32_t>(sum);
}

}  // namespace RpgSystem

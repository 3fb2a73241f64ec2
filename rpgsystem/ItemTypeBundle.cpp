#include "rpgsystem/ItemTypeBundle.h"

#include "basic/RecordFile.h"

#include <memory>
#include <utility>

namespace RpgSystem {

using Basic::CBinFile;

namespace {

constexpr int FirstVersionWithFamilies = 2;
constexpr int FirstVersionWithShops = 3;

// Reads a count and that many records into `records`; false once a record
// cannot be read.
template <typename Record>
bool ReadRecords(CBinFile& file, std::vector<Record*>& records)
{
    const int count = file.ReadCount(Record::MinRecordBytes);
    for (int i = 0; i < count; ++i) {
        auto record = std::make_unique<Record>();
        if (!record->ReadFromFile(file))
            return false;
        records.push_back(record.get());
        record.release();
    }
    return true;
}

template <typename Record>
void DeleteAll(std::vector<Record*>& records)
{
    for (Record* record : records)
        delete record;
    records.clear();
}

}  // namespace

CItemTypeBundle::~CItemTypeBundle() { Clear(); }

void CItemTypeBundle::ClearLists()
{
    ItemTypes.clear();
    Families.clear();
    Shops.clear();
}

void CItemTypeBundle::Clear()
{
    DeleteAll(ItemTypes);
    DeleteAll(Families);
    DeleteAll(Shops);
}

bool CItemTypeBundle::ReadFromFile(CBinFile& file)
{
    if (!file.IsOpen())
        return false;
    CItemTypeBundle fresh;
    fresh.ReadLists(file);
    if (!file.WasReadToEnd())
        return false;
    TakeListsOf(fresh);
    return true;
}

// Versions above the newest are read as the newest. A version-1 bundle may
// end after its item types.
void CItemTypeBundle::ReadLists(CBinFile& file)
{
    const int version = file.ReadInt();
    if (!ReadRecords(file, ItemTypes))
        return;
    if (version >= FirstVersionWithFamilies && !ReadRecords(file, Families))
        return;
    if (version >= FirstVersionWithShops)
        ReadRecords(file, Shops);
}

// The old records leave with `other`, which deletes them.
void CItemTypeBundle::TakeListsOf(CItemTypeBundle& other)
{
    std::swap(ItemTypes, other.ItemTypes);
    std::swap(Families, other.Families);
    std::swap(Shops, other.Shops);
}

Basic::EFileResult CItemTypeBundle::LoadFile(const char* path)
{
    return Basic::LoadFromPath(*this, path);
}

}  // namespace RpgSystem

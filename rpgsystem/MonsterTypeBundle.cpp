/*
 * Keeps the game's monster types and families as two lists of owned raw pointers, and moves them
 * to and from a bundle file. The file holds a version int, a counted run of monster type records,
 * then a counted run of family records. ReadFromFile first parses everything into temporary
 * unique_ptr vectors and only swaps the result in after the whole file has been read to its last
 * byte, so a failed read leaves the old lists alone. Monster types take ids from NextId when they
 * enter the bundle; families get none. Lookup by name goes through SameName, and removal deletes
 * the record it takes out of the list.
 */
#include "rpgsystem/MonsterTypeBundle.h"

#include "basic/RecordFile.h"
#include "rpgsystem/Names.h"

#include <algorithm>
#include <memory>

namespace RpgSystem {

using Basic::CBinFile;

namespace {

constexpr std::int32_t BundleVersion = 1;
// The smallest records that a count can stand for: a version-1 monster type
// and a version-1 family.
constexpr int SmallestMonsterTypeBytes = 116;
constexpr int SmallestFamilyBytes = 36;

template <typename Record>
bool ReadRecords(CBinFile& file, int smallestRecordBytes, std::vector<std::unique_ptr<Record>>& records)
{
    const int count = file.ReadCount(smallestRecordBytes);
    for (int i = 0; i < count; ++i) {
        auto record = std::make_unique<Record>();
        // A record that fails stops the read at once. The records read before it are freed by
        // their unique_ptr, and the caller's lists are never touched.
        if (!record->ReadFromFile(file))
            return false;
        records.push_back(std::move(record));
    }
    // Even when every record reports success, an error that the file recorded along the way still
    // fails the read.
    return !file.Failed();
}

template <typename Record>
bool WriteRecords(CBinFile& file, const std::vector<Record*>& records)
{
    file.WriteInt(static_cast<std::int32_t>(records.size()));
    // Writing stops at the first record that fails. A file error that a record does not report is
    // caught by the caller's Failed check.
    for (const Record* record : records)
        if (!record->WriteToFile(file))
            return false;
    return true;
}

template <typename Record, typename NameOf>
typename std::vector<Record*>::const_iterator FindByName(const std::vector<Record*>& records, const char* name,
                                                         NameOf nameOf)
{
    // A null name matches nothing and is never passed to SameName.
    if (!name)
        return records.end();
    // This is a linear scan. When names repeat, for example after reading a file, the earliest
    // record in list order wins.
    return std::find_if(records.begin(), records.end(),
                        [&](const Record* record) { return SameName(nameOf(*record), name); });
}

template <typename Record>
bool DeleteRecord(std::vector<Record*>& records, const Record* record)
{
    // The match is by pointer, not by name, so only this exact record is deleted. A null pointer
    // or one not in the list returns false and frees nothing.
    const auto it = std::find(records.begin(), records.end(), record);
    if (it == records.end())
        return false;
    delete *it;
    records.erase(it);
    return true;
}

const char* DataNameOf(const CMonsterType& type) { return type.DataName; }
const char* NameOf(const CMonsterFamily& family) { return family.Name; }

}  // namespace

CMonsterTypeBundle::CMonsterTypeBundle() { ClearLists(); }

CMonsterTypeBundle::~CMonsterTypeBundle() { Clear(); }

void CMonsterTypeBundle::ClearLists()
{
    MonsterTypes.clear();
    Families.clear();
    // Ids restart at 1 after every clear.
    NextId = 1;
}

void CMonsterTypeBundle::Clear()
{
    for (CMonsterType* type : MonsterTypes)
        delete type;
    for (CMonsterFamily* family : Families)
        delete family;
    ClearLists();
}

bool CMonsterTypeBundle::ReadFromFile(CBinFile& file)
{
    if (!file.IsOpen())
        return false;
    // The version is read only to move past it.
    file.ReadInt();  // the bundle version is not looked at
    std::vector<std::unique_ptr<CMonsterType>> types;
    std::vector<std::unique_ptr<CMonsterFamily>> families;
    // Types, then families, then the end-of-file check. Any failure returns before Clear, so the
    // current records and NextId stay as they were.
    if (!ReadRecords(file, SmallestMonsterTypeBytes, types) || !ReadRecords(file, SmallestFamilyBytes, families) ||
        !file.WasReadToEnd())
        return false;

    // The old records are deleted only now, and NextId is reset to 1, so loaded types are numbered
    // in file order. For example, three types get ids 1, 2 and 3, and NextId becomes 4.
    Clear();
    MonsterTypes.reserve(types.size());
    for (auto& type : types) {
        type->Id = NextId++;
        // release hands ownership to the raw-pointer list, which Clear frees later.
        MonsterTypes.push_back(type.release());
    }
    Families.reserve(families.size());
    for (auto& family : families)
        Families.push_back(family.release());
    return true;
}

bool CMonsterTypeBundle::WriteToFile(CBinFile& file) const
{
    if (!file.IsOpen())
        return false;
    file.WriteInt(BundleVersion);
    // The && chain stops at the first part that fails.
    return WriteRecords(file, MonsterTypes) && WriteRecords(file, Families) && !file.Failed();
}

Basic::EFileResult CMonsterTypeBundle::LoadFile(const char* path) { return Basic::LoadFromPath(*this, path); }

Basic::EFileResult CMonsterTypeBundle::SaveFile(const char* path) const { return Basic::SaveToPath(*this, path); }

namespace {

// A single-monster file: one monster type record and nothing after it.
struct SingleMonsterFile {
    CMonsterType Monster;

    bool ReadFromFile(CBinFile& file) { return Monster.ReadFromFile(file) && file.WasReadToEnd(); }
};

}  // namespace

Basic::EFileResult CMonsterTypeBundle::LoadMonsterFile(const char* path, CMonsterType& monster)
{
    SingleMonsterFile read;
    // The temporary starts with the caller's id, and the move carries that Id back into monster.
    read.Monster.Id = monster.Id;
    const Basic::EFileResult result = Basic::LoadFromPath(read, path);
    // The caller's monster is replaced only on Done, so every other result leaves it unchanged.
    if (result == Basic::EFileResult::Done)
        monster = std::move(read.Monster);
    return result;
}

Basic::EFileResult CMonsterTypeBundle::SaveMonsterFile(const char* path, const CMonsterType& monster)
{
    // Only the bare record is written, with no bundle version or count, which is the layout
    // LoadMonsterFile reads back.
    return Basic::SaveToPath(monster, path);
}

CMonsterType* CMonsterTypeBundle::FindMonsterType(const char* name) const
{
    const auto it = FindByName(MonsterTypes, name, DataNameOf);
    return it == MonsterTypes.end() ? nullptr : *it;
}

bool CMonsterTypeBundle::AddMonsterType(CMonsterType* record)
{
    // A null record, or one whose DataName is already taken, is refused, and the caller keeps
    // ownership.
    if (!record || FindMonsterType(record->DataName))
        return false;
    // Ids only rise: a deleted type's id is not handed out again until Clear.
    record->Id = NextId++;
    MonsterTypes.push_back(record);
    return true;
}

bool CMonsterTypeBundle::RemoveMonsterType(const char* name)
{
    // When no type has this name, Find yields null and DeleteRecord returns false.
    return DeleteMonsterType(FindMonsterType(name));
}

bool CMonsterTypeBundle::DeleteMonsterType(const CMonsterType* record)
{
    return DeleteRecord(MonsterTypes, record);
}

CMonsterFamily* CMonsterTypeBundle::FindFamily(const char* name) const
{
    const auto it = FindByName(Families, name, NameOf);
    return it == Families.end() ? nullptr : *it;
}

CMonsterFamily* CMonsterTypeBundle::GetFamily(int index) const
{
    return index >= 0 && index < GetFamilyCount() ? Families[index] : nullptr;
}

bool CMonsterTypeBundle::AddFamily(CMonsterFamily* family)
{
    // Unlike monster types, families take no id.
    if (!family || FindFamily(family->Name))
        return false;
    Families.push_back(family);
    return true;
}

bool CMonsterTypeBundle::RemoveFamily(const char* name)
{
    return DeleteFamily(FindFamily(name));
}

bool CMonsterTypeBundle::DeleteFamily(const CMonsterFamily* family)
{
    return DeleteRecord(Families, family);
}

}  // namespace RpgSystem

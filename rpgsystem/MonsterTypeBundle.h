#pragma once

#include "basic/BinFile.h"
#include "basic/RecordFile.h"
#include "rpgsystem/MonsterFamily.h"
#include "rpgsystem/MonsterType.h"

#include <cstdint>
#include <vector>

namespace RpgSystem {

using TDMonsterTypeVec = std::vector<CMonsterType*>;
using TDMonsterFamilyVec = std::vector<CMonsterFamily*>;

// Every monster type and monster family of the game, owned together and
// stored together in one monster bundle file (".ymb").
class CMonsterTypeBundle {
public:
    CMonsterTypeBundle();
    CMonsterTypeBundle(const CMonsterTypeBundle&) = delete;
    CMonsterTypeBundle& operator=(const CMonsterTypeBundle&) = delete;
    ~CMonsterTypeBundle();

    // Empties both lists without deleting their records.
    void ClearLists();
    // Deletes every record, then empties the lists.
    void Clear();

    // The file holds the bundle and nothing after it. A read that fails leaves
    // the bundle exactly as it was.
    bool ReadFromFile(Basic::CBinFile& file);
    bool WriteToFile(Basic::CBinFile& file) const;
    Basic::EFileResult LoadFile(const char* path);
    Basic::EFileResult SaveFile(const char* path) const;

    // A single-monster file (".mon") holds one monster type record and
    // nothing after it; bytes after it fail the load. A load that fails
    // leaves `monster` as it was.
    static Basic::EFileResult LoadMonsterFile(const char* path, CMonsterType& monster);
    static Basic::EFileResult SaveMonsterFile(const char* path, const CMonsterType& monster);

    // The lists themselves; callers may reorder them.
    TDMonsterTypeVec& GetMonsterTypes() { return MonsterTypes; }
    int GetMonsterTypeCount() const { return static_cast<int>(MonsterTypes.size()); }
    // Names are compared ignoring the letter case of a to z; the first match
    // in list order is found.
    CMonsterType* FindMonsterType(const char* name) const;
    // Takes ownership and numbers the record on success; on false the caller
    // keeps the record.
    bool AddMonsterType(CMonsterType* record);
    bool RemoveMonsterType(const char* name);
    // Deletes this very record, whatever other records share its name;
    // false when it is not in the bundle.
    bool DeleteMonsterType(const CMonsterType* record);

    TDMonsterFamilyVec& GetFamilies() { return Families; }
    int GetFamilyCount() const { return static_cast<int>(Families.size()); }
    CMonsterFamily* FindFamily(const char* name) const;
    CMonsterFamily* GetFamily(int index) const;
    bool AddFamily(CMonsterFamily* family);
    bool RemoveFamily(const char* name);
    bool DeleteFamily(const CMonsterFamily* family);

private:
    TDMonsterTypeVec MonsterTypes;
    TDMonsterFamilyVec Families;
    std::int32_t NextId = 1;
};

}  // namespace RpgSystem

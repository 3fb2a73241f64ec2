#pragma once

#include "basic/BinFile.h"
#include "basic/RecordFile.h"
#include "rpgsystem/EffectType.h"

#include <vector>

namespace RpgSystem {

using TDEffectTypeVec = std::vector<CEffectType*>;

// The effect types of an effect bundle file (".yeb"), which the system only
// reads. The list owns its records and keeps the file's order.
class CEffectTypeBundle {
public:
    CEffectTypeBundle() = default;
    CEffectTypeBundle(const CEffectTypeBundle&) = delete;
    CEffectTypeBundle& operator=(const CEffectTypeBundle&) = delete;
    ~CEffectTypeBundle();

    // Deletes every effect type and empties the list.
    void Clear();
    // Answers false, leaving the bundle as it was, when the file is not open,
    // the bundle cannot be read whole or bytes follow it.
    bool ReadFromFile(Basic::CBinFile& file);
    Basic::EFileResult LoadFile(const char* path);
    TDEffectTypeVec& GetEffectTypes() { return EffectTypes; }
    int GetCount() const { return static_cast<int>(EffectTypes.size()); }

    TDEffectTypeVec EffectTypes;

private:
    void ReadList(Basic::CBinFile& file);
};

}  // namespace RpgSystem

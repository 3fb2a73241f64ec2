/*
 * Reads a bundle header and its effect records into a fresh list. That list is swapped in only
 * when the file ends exactly after the last record. The destructor and Clear delete the records.
 */
#include "rpgsystem/EffectTypeBundle.h"

#include "basic/RecordFile.h"

#include <memory>
#include <utility>

namespace RpgSystem {

using Basic::CBinFile;

CEffectTypeBundle::~CEffectTypeBundle() { Clear(); }

void CEffectTypeBundle::Clear()
{
    for (CEffectType* effect : EffectTypes)
        delete effect;
    EffectTypes.clear();
}

bool CEffectTypeBundle::ReadFromFile(CBinFile& file)
{
    if (!file.IsOpen())
        return false;
    CEffectTypeBundle fresh;
    fresh.ReadList(file);
    if (!file.WasReadToEnd())
        return false;
    // The old records leave with `fresh`, which deletes them.
    std::swap(EffectTypes, fresh.EffectTypes);
    return true;
}

void CEffectTypeBundle::ReadList(CBinFile& file)
{
    file.ReadInt();  // the bundle version; every version has one layout
    const int count = file.ReadCount(CEffectType::MinRecordBytes);
    for (int i = 0; i < count; ++i) {
        auto effect = std::make_unique<CEffectType>();
        // The record stays in the unique_ptr until it is in the vector, so a failed read or a
        // throwing push_back still deletes it. A failed record ends the list early.
        if (!effect->ReadFromFile(file))
            return;
        EffectTypes.push_back(effect.get());
        effect.release();
    }
}

Basic::EFileResult CEffectTypeBundle::LoadFile(const char* path)
{
    return Basic::LoadFromPath(*this, path);
}

}  // namespace RpgSystem

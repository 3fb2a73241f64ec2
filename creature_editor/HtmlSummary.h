#pragma once

#include "basic/RecordFile.h"
#include "rpgsystem/MonsterTypeBundle.h"

#include <string>

namespace Faunwright {

// The optional column groups of the summary; the name, level and experience
// columns are always there.
struct SHtmlColumnGroups {
    bool Stats = true;
    bool Attack = true;
    bool Movement = true;
    bool Loot = true;
};

// Writes one HTML table row per monster, in the given order, to `path`
// through a safe save: a file that cannot be written whole leaves the old
// one as it was.
Basic::EFileResult WriteHtmlSummary(const char* path, const RpgSystem::TDMonsterTypeVec& monsters,
                                    const SHtmlColumnGroups& groups);

// A name with & < > " written as HTML entities.
void AppendEscaped(std::string& out, const char* name);

}  // namespace Faunwright

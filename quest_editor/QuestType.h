#pragma once

#include "basic/BinFile.h"
#include "basic/RecordFile.h"

#include <cstdint>

namespace RpgSystem {

// One objective slot of a quest. Type -1 marks an empty slot.
struct SQuestObjective {
    static constexpr int DescriptionWidth = 64;
    static constexpr std::uint32_t HiddenFlag = 1;  // starts hidden, must be activated

    std::int32_t Type;
    std::int32_t Param1;
    std::int32_t Param2;
    char StringParam[Basic::CBinFile::NameWidth];
    char Description[DescriptionWidth];
    // Only the hidden bit has a meaning; the other bits are carried through.
    std::uint32_t Flags;

    void Clear();
    void ReadFromFile(Basic::CBinFile& file, std::int32_t version);
    void WriteToFile(Basic::CBinFile& file) const;

    bool operator==(const SQuestObjective&) const = default;
};

// One quest: its identifier, the title shown to players and six objectives.
// A ".quest" file holds exactly one quest.
class CQuestType {
public:
    static constexpr int ObjectiveCount = 6;

    CQuestType();

    void Clear();
    // False when the file is not open, ends early or holds bytes after the
    // quest; the quest then stays as it was.
    bool ReadFromFile(Basic::CBinFile& file);
    bool WriteToFile(Basic::CBinFile& file) const;

    Basic::EFileResult LoadFromFile(const char* path);
    // The old file stays intact unless every byte of the new one was written.
    Basic::EFileResult SaveToFile(const char* path) const;

    bool operator==(const CQuestType&) const = default;

    char Name[Basic::CBinFile::NameWidth];
    char Title[Basic::CBinFile::NameWidth];
    SQuestObjective Objectives[ObjectiveCount];
};

}  // namespace RpgSystem

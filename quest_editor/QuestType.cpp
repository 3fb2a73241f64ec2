/*
 * Stores one quest as a version number, the identifier and title as fixed-width text, then six
 * objective records of three ints, two texts and a flag word. Reading fills a local copy and
 * replaces the quest only when the file ends exactly after the last objective, so a short or
 * overlong file changes nothing. Writing always uses the current version, so a version 1 file is
 * upgraded when saved again.
 */
#include "quest_editor/QuestType.h"

#include <cstring>

namespace RpgSystem {

namespace {

// Written into every saved file; reading accepts any number and only compares it with
// FirstVersionWithFlags.
constexpr std::int32_t CurrentVersion = 2;
// Version 1 stored no objective flags.
constexpr std::int32_t FirstVersionWithFlags = 2;

constexpr int NameWidth = Basic::CBinFile::NameWidth;

}  // namespace

void SQuestObjective::Clear()
{
    *this = SQuestObjective{};
    // The assignment zeroes texts, params and flags first; -1 then marks the slot unused.
    Type = -1;
}

void SQuestObjective::ReadFromFile(Basic::CBinFile& file, std::int32_t version)
{
    Type = file.ReadInt();
    Param1 = file.ReadInt();
    Param2 = file.ReadInt();
    file.ReadText(StringParam, NameWidth);
    file.ReadText(Description, DescriptionWidth);
    // A version 1 record has no flag word, so nothing is read here and Flags becomes 0.
    Flags = version >= FirstVersionWithFlags ? file.ReadUInt32() : 0;
}

void SQuestObjective::WriteToFile(Basic::CBinFile& file) const
{
    file.WriteInt(Type);
    file.WriteInt(Param1);
    file.WriteInt(Param2);
    file.WriteText(StringParam, NameWidth);
    file.WriteText(Description, DescriptionWidth);
    file.WriteUInt32(Flags);
}

CQuestType::CQuestType()
{
    Clear();
}

void CQuestType::Clear()
{
    std::memset(Name, 0, sizeof Name);
    std::memset(Title, 0, sizeof Title);
    for (SQuestObjective& objective : Objectives)
        objective.Clear();
}

bool CQuestType::ReadFromFile(Basic::CBinFile& file)
{
    if (!file.IsOpen())
        return false;
    CQuestType read;
    const std::int32_t version = file.ReadInt();
    file.ReadText(read.Name, NameWidth);
    file.ReadText(read.Title, NameWidth);
    for (SQuestObjective& objective : read.Objectives)
        objective.ReadFromFile(file, version);
    if (!file.WasReadToEnd())
        return false;
    *this = read;
    return true;
}

bool CQuestType::WriteToFile(Basic::CBinFile& file) const
{
    if (!file.IsOpen())
        return false;
    file.WriteInt(CurrentVersion);
    file.WriteText(Name, NameWidth);
    file.WriteText(Title, NameWidth);
    for (const SQuestObjective& objective : Objectives)
        objective.WriteToFile(file);
    return !file.Failed();
}

Basic::EFileResult CQuestType::LoadFromFile(const char* path) { return Basic::LoadFromPath(*this, path); }

Basic::EFileResult CQuestType::SaveToFile(const char* path) const { return Basic::SaveToPath(*this, path); }

}  // namespace RpgSystem

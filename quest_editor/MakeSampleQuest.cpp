// Writes the sample quest with the quest record's own writer. From the top of
// the repository, after a build:
//
//     build/quest_editor/make_sample_quest samples/wolf-hunt.quest

#include "basic/FileSystem.h"
#include "quest_editor/QuestType.h"
#include "rpgsystem/Names.h"

#include <cstdio>
#include <optional>
#include <string>

namespace {

using RpgSystem::CopyName;
using RpgSystem::SQuestObjective;

// Objective types, as the editor's type list numbers them.
enum ObjectiveType {
    KillMonsterType = 0,
    MeetRequirement = 2,
    FinishBeforeTimer = 3,
    UseItem = 4,
    ClearSpawnPoint = 5,
    EnterArea = 6,
};

constexpr int RequirementMinimumLevel = 0;

void Set(SQuestObjective& objective, int type, int param1, int param2, const char* stringParam,
         const char* description, bool hidden = false)
{
    objective.Type = type;
    objective.Param1 = param1;
    objective.Param2 = param2;
    CopyName(objective.StringParam, stringParam);
    CopyName(objective.Description, description);
    objective.Flags = hidden ? SQuestObjective::HiddenFlag : 0;
}

RpgSystem::CQuestType WolfHunt()
{
    RpgSystem::CQuestType quest;
    CopyName(quest.Name, "wolf_hunt");
    CopyName(quest.Title, "The Wolf Hunt");
    SQuestObjective* o = quest.Objectives;
    Set(o[0], MeetRequirement, RequirementMinimumLevel, 5, "", "Reach level 5 before you join the hunt");
    Set(o[1], EnterArea, 0, 0, "Wraith Woods", "Enter the Wraith Woods");
    Set(o[2], KillMonsterType, 8, 0, "Grey Wolf", "Slay 8 grey wolves");
    Set(o[3], ClearSpawnPoint, 0, 0, "wolfden_north", "Clear the wolf den north of the woods", true);
    Set(o[4], UseItem, 0, 0, "wolfsbane_torch", "Burn wolfsbane at the den to keep the pack away", true);
    Set(o[5], FinishBeforeTimer, 1800, 0, "", "Be back in the village within half an hour");
    return quest;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATH.quest\n", argv[0]);
        return 2;
    }
    // The command line names the file in the file system's encoding.
    const std::optional<std::string> name = Basic::NameFromFileSystem(argv[1]);
    if (!name || WolfHunt().SaveToFile(name->c_str()) != Basic::EFileResult::Done) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}

#include "FuzzInput.h"
#include "RoundTrip.h"

#include "quest_editor/QuestType.h"

#include <cstdlib>
#include <cstring>

namespace {

// A text field holds at most width - 1 bytes, then zero bytes to its end.
bool IsTextField(const char* field, std::size_t width)
{
    const std::size_t length = strnlen(field, width);
    for (std::size_t i = length; i < width; ++i)
        if (field[i] != 0)
            return false;
    return length < width;
}

bool HasTextFields(const RpgSystem::CQuestType& quest)
{
    bool ok = IsTextField(quest.Name, sizeof quest.Name) && IsTextField(quest.Title, sizeof quest.Title);
    for (const RpgSystem::SQuestObjective& o : quest.Objectives)
        ok = ok && IsTextField(o.StringParam, sizeof o.StringParam) &&
             IsTextField(o.Description, sizeof o.Description);
    return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RpgSystem::CQuestType quest;
    const bool loaded = quest.LoadFromFile(Fuzz::WriteInput(data, size)) == Basic::EFileResult::Done;
    // A failed read must leave the quest as it was: cleared.
    if (!HasTextFields(quest) || (!loaded && !(quest == RpgSystem::CQuestType())))
        std::abort();
    if (loaded)
        Fuzz::CheckSaveReadSave(quest);
    return 0;
}

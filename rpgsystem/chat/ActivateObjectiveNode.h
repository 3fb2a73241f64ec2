#pragma once

#include "basic/BinFile.h"
#include "rpgsystem/chat/ActionNode.h"

namespace RpgSystem {

// Activates a hidden objective of a quest, or completes it.
class CActivateObjectiveNode : public AActionNode {
public:
    static constexpr int TypeId = 49;

    int GetType() const override { return TypeId; }
    const char* GetQuestName() const { return m_QuestName; }
    void SetQuestName(const char* name);
    // The objective's number, 0 to 5; not checked.
    int GetObjective() const { return m_Objective; }
    void SetObjective(int objective) { m_Objective = objective; }
    // 0 activate, 1 complete; not checked.
    int GetAction() const { return m_Action; }
    void SetAction(int action) { m_Action = action; }

protected:
    void ReadOwnPart(Basic::CBinFile& file) override;
    void WriteOwnPart(Basic::CBinFile& file) const override;

private:
    // Older records only activate.
    static constexpr int FirstVersionWithAction = 6;

    char m_QuestName[Basic::CBinFile::NameWidth] = {};
    int m_Objective = 0;
    int m_Action = 0;
};

}  // namespace RpgSystem

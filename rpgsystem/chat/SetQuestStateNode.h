#pragma once

#include "basic/BinFile.h"
#include "rpgsystem/chat/ActionNode.h"

namespace RpgSystem {

// Sets a quest's state; a quest that the character lacks is added, which is
// how quests are usually started.
class CSetQuestStateNode : public AActionNode {
public:
    static constexpr int TypeId = 45;

    int GetType() const override { return TypeId; }
    const char* GetQuestName() const { return m_QuestName; }
    void SetQuestName(const char* name);
    // 0 reset, 1 start, 2 complete, 3 close; not checked.
    int GetState() const { return m_State; }
    void SetState(int state) { m_State = state; }

protected:
    void ReadOwnPart(Basic::CBinFile& file) override;
    void WriteOwnPart(Basic::CBinFile& file) const override;

private:
    char m_QuestName[Basic::CBinFile::NameWidth] = {};
    int m_State = 1;
};

}  // namespace RpgSystem

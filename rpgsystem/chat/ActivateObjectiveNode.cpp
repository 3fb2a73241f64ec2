/*
 * Reads and writes an objective node's quest name, objective number and action as the action
 * node's own part. That part carries its own version number, ahead of the shared version and id.
 */
#include "rpgsystem/chat/ActivateObjectiveNode.h"

#include "rpgsystem/Names.h"

namespace RpgSystem {

void CActivateObjectiveNode::SetQuestName(const char* name)
{
    if (name)
        CopyName(m_QuestName, name);
}

void CActivateObjectiveNode::ReadOwnPart(Basic::CBinFile& file)
{
    const int version = file.ReadInt();
    file.ReadText(m_QuestName, Basic::CBinFile::NameWidth);
    m_Objective = file.ReadInt();
    // Records older than version 6 carry no action, so m_Action keeps its current value, which is
    // 0 for a new node.
    if (version >= FirstVersionWithAction)
        m_Action = file.ReadInt();
}

void CActivateObjectiveNode::WriteOwnPart(Basic::CBinFile& file) const
{
    file.WriteInt(WrittenVersion);
    file.WriteText(m_QuestName, Basic::CBinFile::NameWidth);
    file.WriteInt(m_Objective);
    file.WriteInt(m_Action);
}

}  // namespace RpgSystem

/*
 * Stores the quest name and target state after the version int, as a NameWidth text field and then
 * an int; a null name keeps the old one, and the read version is discarded.
 */
#include "rpgsystem/chat/SetQuestStateNode.h"

#include "rpgsystem/Names.h"

namespace RpgSystem {

void CSetQuestStateNode::SetQuestName(const char* name)
{
    if (name)
        CopyName(m_QuestName, name);
}

void CSetQuestStateNode::ReadOwnPart(Basic::CBinFile& file)
{
    file.ReadInt();  // the version; no field depends on it
    file.ReadText(m_QuestName, Basic::CBinFile::NameWidth);
    m_State = file.ReadInt();
}

void CSetQuestStateNode::WriteOwnPart(Basic::CBinFile& file) const
{
    file.WriteInt(WrittenVersion);
    file.WriteText(m_QuestName, Basic::CBinFile::NameWidth);
    file.WriteInt(m_State);
}

}  // namespace RpgSystem

/*
 * A null message leaves the current text, any other is copied in; the record is the version int,
 * discarded on reading, then the message as a 96-byte text field.
 */
#include "rpgsystem/chat/SendMessageNode.h"

#include "basic/BinFile.h"
#include "rpgsystem/Names.h"

namespace RpgSystem {

void CSendMessageNode::SetMessage(const char* message)
{
    if (message)
        CopyName(m_Message, message);
}

void CSendMessageNode::ReadOwnPart(Basic::CBinFile& file)
{
    file.ReadInt();  // the version; no field depends on it
    file.ReadText(m_Message, MessageWidth);
}

void CSendMessageNode::WriteOwnPart(Basic::CBinFile& file) const
{
    file.WriteInt(WrittenVersion);
    file.WriteText(m_Message, MessageWidth);
}

}  // namespace RpgSystem

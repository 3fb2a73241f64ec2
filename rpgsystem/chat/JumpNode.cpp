/*
 * Stores the base version and id, then the target id; the beforeLink argument is ignored both
 * ways.
 */
#include "rpgsystem/chat/JumpNode.h"

#include "basic/BinFile.h"

namespace RpgSystem {

void CJumpNode::ReadFields(Basic::CBinFile& file, int)
{
    ReadVersionAndId(file);
    m_Target = file.ReadInt();
}

void CJumpNode::WriteFields(Basic::CBinFile& file, int) const
{
    WriteVersionAndId(file);
    file.WriteInt(m_Target);
}

}  // namespace RpgSystem

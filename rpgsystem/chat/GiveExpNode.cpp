#include "rpgsystem/chat/GiveExpNode.h"

#include "basic/BinFile.h"

namespace RpgSystem {

void CGiveExpNode::ReadOwnPart(Basic::CBinFile& file)
{
    file.ReadInt();  // the version; no field depends on it
    m_Amount = file.ReadInt();
}

void CGiveExpNode::WriteOwnPart(Basic::CBinFile& file) const
{
    file.WriteInt(WrittenVersion);
    file.WriteInt(m_Amount);
}

}  // namespace RpgSystem

#include "rpgsystem/chat/TeleportNode.h"

#include "basic/BinFile.h"

namespace RpgSystem {

void CTeleportNode::ReadOwnPart(Basic::CBinFile& file)
{
    file.ReadInt();  // the version; no field depends on it
    m_X = file.ReadInt();
    m_Y = file.ReadInt();
}

void CTeleportNode::WriteOwnPart(Basic::CBinFile& file) const
{
    file.WriteInt(WrittenVersion);
    file.WriteInt(m_X);
    file.WriteInt(m_Y);
}

}  // namespace RpgSystem

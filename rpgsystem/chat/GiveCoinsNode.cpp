#include "rpgsystem/chat/GiveCoinsNode.h"

#include "basic/BinFile.h"

namespace RpgSystem {

void CGiveCoinsNode::ReadOwnPart(Basic::CBinFile& file)
{
    file.ReadInt();  // the version; no field depends on it
    m_Amount = file.ReadInt();
    m_CoinType = file.ReadInt();
}

void CGiveCoinsNode::WriteOwnPart(Basic::CBinFile& file) const
{
    file.WriteInt(WrittenVersion);
    file.WriteInt(m_Amount);
    file.WriteInt(m_CoinType);
}

}  // namespace RpgSystem

#include "rpgsystem/chat/CoinsNode.h"

#include "basic/BinFile.h"

namespace RpgSystem {

void ACoinsNode::ReadOwnPart(Basic::CBinFile& file)
{
    file.ReadInt();  // the version; no field depends on it
    m_Amount = file.ReadInt();
    m_CoinType = file.ReadInt();
}

void ACoinsNode::WriteOwnPart(Basic::CBinFile& file) const
{
    file.WriteInt(WrittenVersion);
    file.WriteInt(m_Amount);
    file.WriteInt(m_CoinType);
}

}  // namespace RpgSystem

/*
 * Reads and discards the version int and writes WrittenVersion; nothing else is stored.
 */
#include "rpgsystem/chat/SetSpawnNode.h"

#include "basic/BinFile.h"

namespace RpgSystem {

void CSetSpawnNode::ReadOwnPart(Basic::CBinFile& file)
{
    file.ReadInt();  // the version
}

void CSetSpawnNode::WriteOwnPart(Basic::CBinFile& file) const
{
    file.WriteInt(WrittenVersion);
}

}  // namespace RpgSystem

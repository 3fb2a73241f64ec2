/*
 * Sets the item name from a non-null pointer, ignoring null, and stores it after the version int
 * in a text field of NameWidth bytes; the version read back is discarded.
 */
#include "rpgsystem/chat/GiveItemNode.h"

#include "rpgsystem/Names.h"

namespace RpgSystem {

void CGiveItemNode::SetItemName(const char* name)
{
    if (name)
        CopyName(m_ItemName, name);
}

void CGiveItemNode::ReadOwnPart(Basic::CBinFile& file)
{
    file.ReadInt();  // the version; no field depends on it
    file.ReadText(m_ItemName, Basic::CBinFile::NameWidth);
}

void CGiveItemNode::WriteOwnPart(Basic::CBinFile& file) const
{
    file.WriteInt(WrittenVersion);
    file.WriteText(m_ItemName, Basic::CBinFile::NameWidth);
}

}  // namespace RpgSystem

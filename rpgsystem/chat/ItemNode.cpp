/*
 * Keeps the item name shared by the give and take item nodes: a null name leaves it unchanged, and
 * the record is the version int followed by a NameWidth text field.
 */
#include "rpgsystem/chat/ItemNode.h"

#include "rpgsystem/Names.h"

namespace RpgSystem {

void AItemNode::SetItemName(const char* name)
{
    if (name)
        CopyName(m_ItemName, name);
}

void AItemNode::ReadOwnPart(Basic::CBinFile& file)
{
    file.ReadInt();  // the version; no field depends on it
    file.ReadText(m_ItemName, Basic::CBinFile::NameWidth);
}

void AItemNode::WriteOwnPart(Basic::CBinFile& file) const
{
    file.WriteInt(WrittenVersion);
    file.WriteText(m_ItemName, Basic::CBinFile::NameWidth);
}

}  // namespace RpgSystem

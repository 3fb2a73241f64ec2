/*
 * Ignores a null item name and otherwise copies it in; the record holds the version int, unused on
 * reading, followed by the name in a NameWidth text field.
 */
#include "rpgsystem/chat/TakeItemNode.h"

#include "rpgsystem/Names.h"

namespace RpgSystem {

void CTakeItemNode::SetItemName(const char* name)
{
    if (name)
        CopyName(m_ItemName, name);
}

void CTakeItemNode::ReadOwnPart(Basic::CBinFile& file)
{
    file.ReadInt();  // the version; no field depends on it
    file.ReadText(m_ItemName, Basic::CBinFile::NameWidth);
}

void CTakeItemNode::WriteOwnPart(Basic::CBinFile& file) const
{
    file.WriteInt(WrittenVersion);
    file.WriteText(m_ItemName, Basic::CBinFile::NameWidth);
}

}  // namespace RpgSystem

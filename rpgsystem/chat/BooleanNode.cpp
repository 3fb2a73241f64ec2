/*
 * Gives boolean nodes their true and false links. The subclass part, then the version and id, all
 * go before the true link, so no fields sit between the links or after them.
 */
#include "rpgsystem/chat/BooleanNode.h"

namespace RpgSystem {

ABooleanNode::~ABooleanNode() { DeleteLinkedNodes(); }

void ABooleanNode::SetTrueNode(AChatNode* node, bool freeOldNode)
{
    ReplaceLink(m_Links[TrueLink], node, freeOldNode);
}

void ABooleanNode::SetFalseNode(AChatNode* node, bool freeOldNode)
{
    ReplaceLink(m_Links[FalseLink], node, freeOldNode);
}

void ABooleanNode::ReadFields(Basic::CBinFile& file, int beforeLink)
{
    if (beforeLink != TrueLink)
        return;
    ReadOwnPart(file);
    ReadVersionAndId(file);
}

void ABooleanNode::WriteFields(Basic::CBinFile& file, int beforeLink) const
{
    if (beforeLink != TrueLink)
        return;
    WriteOwnPart(file);
    WriteVersionAndId(file);
}

}  // namespace RpgSystem

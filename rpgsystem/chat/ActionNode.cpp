/*
 * Gives an action node its single next link. The subclass's own part, then the version and id, are
 * all read or written before that link, at beforeLink 0.
 */
#include "rpgsystem/chat/ActionNode.h"

namespace RpgSystem {

AActionNode::~AActionNode() { DeleteLinkedNodes(); }

void AActionNode::SetNextNode(AChatNode* node, bool freeOldNode)
{
    ReplaceLink(m_Next, node, freeOldNode);
}

void AActionNode::ReadFields(Basic::CBinFile& file, int beforeLink)
{
    if (beforeLink != 0)
        return;
    ReadOwnPart(file);
    ReadVersionAndId(file);
}

void AActionNode::WriteFields(Basic::CBinFile& file, int beforeLink) const
{
    if (beforeLink != 0)
        return;
    WriteOwnPart(file);
    WriteVersionAndId(file);
}

}  // namespace RpgSystem

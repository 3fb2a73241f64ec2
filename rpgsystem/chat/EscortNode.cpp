/*
 * Copies the escort area in and out as four edges and stores it after the version as left, top,
 * right, bottom and then the timeout. Only records of version 6 or later hold a timeout; reading
 * an older one keeps the node's current timeout, 300 on a new node.
 */
#include "rpgsystem/chat/EscortNode.h"

#include "basic/BinFile.h"

namespace RpgSystem {

void CEscortNode::GetArea(int& left, int& top, int& right, int& bottom) const
{
    left = m_Left;
    top = m_Top;
    right = m_Right;
    bottom = m_Bottom;
}

void CEscortNode::SetArea(int left, int top, int right, int bottom)
{
    m_Left = left;
    m_Top = top;
    m_Right = right;
    m_Bottom = bottom;
}

void CEscortNode::ReadOwnPart(Basic::CBinFile& file)
{
    const int version = file.ReadInt();
    m_Left = file.ReadInt();
    m_Top = file.ReadInt();
    m_Right = file.ReadInt();
    m_Bottom = file.ReadInt();
    if (version >= FirstVersionWithTimeout)
        m_Timeout = file.ReadInt();
}

void CEscortNode::WriteOwnPart(Basic::CBinFile& file) const
{
    file.WriteInt(WrittenVersion);
    file.WriteInt(m_Left);
    file.WriteInt(m_Top);
    file.WriteInt(m_Right);
    file.WriteInt(m_Bottom);
    file.WriteInt(m_Timeout);
}

}  // namespace RpgSystem

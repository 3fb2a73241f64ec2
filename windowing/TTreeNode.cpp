#include "windowing/TTreeNode.h"

#include "windowing/TTreeNodes.h"
#include "windowing/TextBytes.h"

#include <QTreeWidgetItem>

namespace Windowing {

std::string TTreeNode::Text() const
{
    return QStringToBytes(m_Item.text(0));
}

void TTreeNode::SetText(const std::string& text)
{
    m_Item.setText(0, BytesToQString(text));
}

bool TTreeNode::Selected() const
{
    return m_Item.isSelected();
}

TTreeNode* TTreeNode::Parent() const
{
    return m_Item.parent() ? m_Nodes.NodeOf(m_Item.parent()) : nullptr;
}

int TTreeNode::Count() const
{
    return m_Item.childCount();
}

TTreeNode* TTreeNode::Item(int index) const
{
    QTreeWidgetItem* child = m_Item.child(index);
    return child ? m_Nodes.NodeOf(child) : nullptr;
}

void TTreeNode::Expand(bool recursive)
{
    m_Item.setExpanded(true);
    if (!recursive)
        return;
    for (int i = 0; i < Count(); ++i)
        Item(i)->Expand(true);
}

bool TTreeNode::Expanded() const
{
    return m_Item.isExpanded();
}

}  // namespace Windowing

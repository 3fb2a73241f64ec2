/*
 * Reads and changes one tree item through its Qt item, using column 0 for the text. The parent and
 * children are turned back into nodes by the owning TTreeNodes.
 */
#include "windowing/TTreeNode.h"

#include "windowing/TTreeNodes.h"
#include "windowing/TextBytes.h"
#include "windowing/TreeWidget.h"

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
    return m_Nodes.NodeOf(m_Item.parent());
}

int TTreeNode::Count() const
{
    return m_Item.childCount();
}

TTreeNode* TTreeNode::Item(int index) const
{
    return m_Nodes.NodeOf(m_Item.child(index));
}

void TTreeNode::Expand(bool recursive)
{
    // A recursive expand is left to TreeWidget's OpenBranch. An item that is in no tree, or in
    // another kind of tree, is not opened at all.
    if (!recursive)
        m_Item.setExpanded(true);
    else if (auto* tree = dynamic_cast<TreeWidget*>(m_Item.treeWidget()))
        tree->OpenBranch(m_Item);
}

bool TTreeNode::Expanded() const
{
    return m_Item.isExpanded();
}

}  // namespace Windowing

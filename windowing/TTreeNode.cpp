#include "windowing/TTreeNode.h"

#include "windowing/TTreeNodes.h"
#include "windowing/TextBytes.h"
#include "windowing/TreeWidget.h"

#include <QTreeWidgetItem>

#include <vector>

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
    if (!recursive) {
        m_Item.setExpanded(true);
        return;
    }
    // Level by level down, then opened from the deepest level up: while an
    // item's parent is closed, Qt only notes that the item is open.
    std::vector<QTreeWidgetItem*> branches{&m_Item};
    for (std::size_t i = 0; i < branches.size(); ++i) {
        for (int child = 0; child < branches[i]->childCount(); ++child) {
            if (branches[i]->child(child)->childCount() > 0)
                branches.push_back(branches[i]->child(child));
        }
    }
    if (auto* tree = dynamic_cast<TreeWidget*>(m_Item.treeWidget()))
        tree->LayOutLater();
    for (auto item = branches.rbegin(); item != branches.rend(); ++item)
        (*item)->setExpanded(true);
}

bool TTreeNode::Expanded() const
{
    return m_Item.isExpanded();
}

}  // namespace Windowing

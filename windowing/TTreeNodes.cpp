#include "windowing/TTreeNodes.h"

#include "windowing/TextBytes.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace Windowing {

void TTreeNodes::Clear()
{
    m_Tree.clear();
    m_ByItem.clear();
    m_Nodes.clear();
    m_InOrder.clear();
    m_OrderKnown = true;
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text)
{
    auto* item = parent ? new QTreeWidgetItem(&parent->QtItem()) : new QTreeWidgetItem(&m_Tree);
    item->setText(0, BytesToQString(text));
    m_Nodes.push_back(std::make_unique<TTreeNode>(*item, *this));
    m_ByItem[item] = m_Nodes.back().get();
    m_OrderKnown = false;
    return m_Nodes.back().get();
}

TTreeNode* TTreeNodes::GetFirstNode() const
{
    return NodeOf(m_Tree.topLevelItem(0));
}

int TTreeNodes::Count() const
{
    return static_cast<int>(m_Nodes.size());
}

TTreeNode* TTreeNodes::Item(int index) const
{
    const std::vector<TTreeNode*>& order = InOrder();
    return index >= 0 && index < Count() ? order[static_cast<std::size_t>(index)] : nullptr;
}

TTreeNode* TTreeNodes::NodeOf(const QTreeWidgetItem* item) const
{
    const auto found = m_ByItem.find(item);
    return found == m_ByItem.end() ? nullptr : found->second;
}

bool TTreeNodes::Contains(const TTreeNode* node) const
{
    return std::any_of(m_Nodes.begin(), m_Nodes.end(), [node](const auto& owned) { return owned.get() == node; });
}

const std::vector<TTreeNode*>& TTreeNodes::InOrder() const
{
    if (!m_OrderKnown) {
        m_InOrder.clear();
        for (QTreeWidgetItemIterator it(&m_Tree); *it; ++it)
            m_InOrder.push_back(NodeOf(*it));
        m_OrderKnown = true;
    }
    return m_InOrder;
}

}  // namespace Windowing

#include "windowing/TTreeNodes.h"

#include "windowing/TTreeView.h"
#include "windowing/TextBytes.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace Windowing {

namespace {

// A tree item that carries its node and its level, 0 at the top.
class NodeItem : public QTreeWidgetItem {
public:
    static constexpr int Type = QTreeWidgetItem::UserType + 1;

    NodeItem(TTreeNodes& nodes, const QString& text, int level)
        : QTreeWidgetItem(Type), node(*this, nodes), level(level)
    {
        setText(0, text);
        // Qt lays each open level out one stack frame deeper.
        if (level >= TTreeView::OpenLevels)
            setFlags(flags() | Qt::ItemNeverHasChildren);
    }

    TTreeNode node;
    const int level;
};

}  // namespace

TTreeNodes::~TTreeNodes()
{
    TakeApart();
}

void TTreeNodes::Clear()
{
    TakeApart();
}

void TTreeNodes::TakeApart()
{
    // Closing first spares Qt a walk up from every open item to the top.
    m_Tree.collapseAll();
    // One removal for the view, then no Qt item refers to the view any more.
    const QList<QTreeWidgetItem*> topLevel = m_Tree.invisibleRootItem()->takeChildren();
    for (auto item = m_Added.rbegin(); item != m_Added.rend(); ++item)
        qDeleteAll((*item)->takeChildren());
    qDeleteAll(topLevel);
    m_Added.clear();
    m_InOrder.clear();
    m_OrderKnown = true;
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text)
{
    const int level = parent ? static_cast<NodeItem&>(parent->QtItem()).level + 1 : 0;
    auto* item = new NodeItem(*this, BytesToQString(text), level);
    if (parent)
        parent->QtItem().addChild(item);
    else
        m_Tree.addTopLevelItem(item);
    m_Added.push_back(item);
    m_OrderKnown = false;
    return &item->node;
}

TTreeNode* TTreeNodes::GetFirstNode() const
{
    return NodeOf(m_Tree.topLevelItem(0));
}

int TTreeNodes::Count() const
{
    return static_cast<int>(m_Added.size());
}

TTreeNode* TTreeNodes::Item(int index) const
{
    const std::vector<TTreeNode*>& order = InOrder();
    return index >= 0 && index < Count() ? order[static_cast<std::size_t>(index)] : nullptr;
}

TTreeNode* TTreeNodes::NodeOf(const QTreeWidgetItem* item) const
{
    if (!item || item->type() != NodeItem::Type)
        return nullptr;
    return &static_cast<NodeItem*>(const_cast<QTreeWidgetItem*>(item))->node;
}

bool TTreeNodes::Contains(const TTreeNode* node) const
{
    return node && std::any_of(m_Added.begin(), m_Added.end(),
                               [node](const QTreeWidgetItem* item) { return &static_cast<const NodeItem*>(item)->node == node; });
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

#pragma once

#include "windowing/TTreeNode.h"

#include <string>
#include <vector>

class QTreeWidget;

namespace Windowing {

// The items of a tree view. Adding and clearing fire nothing and select
// nothing; Clear leaves no item selected. Clearing, opening and destroying
// go level by level without recursion, and no item opens that lies
// TTreeView::OpenLevels levels down or deeper, so a tree of any depth is safe.
class TTreeNodes {
public:
    explicit TTreeNodes(QTreeWidget& tree) : m_Tree(tree) {}
    ~TTreeNodes();
    TTreeNodes(const TTreeNodes&) = delete;
    TTreeNodes& operator=(const TTreeNodes&) = delete;

    void Clear();
    // Adds an item as the last child of `parent`; nullptr adds a top-level item.
    TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
    TTreeNode* GetFirstNode() const;
    // All items, parents before their children, top to bottom.
    int Count() const;
    TTreeNode* Item(int index) const;

    TTreeNode* NodeOf(const QTreeWidgetItem* item) const;
    // Whether `node` is one of the items now, found by its address alone, so
    // a node from before a Clear is never read.
    bool Contains(const TTreeNode* node) const;

private:
    const std::vector<TTreeNode*>& InOrder() const;
    // Deletes every item, children before their parents: Qt would delete a
    // child inside its parent's destructor, one stack frame per level.
    void TakeApart();

    QTreeWidget& m_Tree;
    // In the order they were added, so every parent comes before its children.
    std::vector<QTreeWidgetItem*> m_Added;
    mutable std::vector<TTreeNode*> m_InOrder;
    mutable bool m_OrderKnown = true;
};

}  // namespace Windowing

#pragma once

#include "windowing/TTreeNode.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QTreeWidget;

namespace Windowing {

// The items of a tree view. Adding and clearing fire nothing and select
// nothing; Clear leaves no item selected.
class TTreeNodes {
public:
    explicit TTreeNodes(QTreeWidget& tree) : m_Tree(tree) {}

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

    QTreeWidget& m_Tree;
    std::vector<std::unique_ptr<TTreeNode>> m_Nodes;
    std::unordered_map<const QTreeWidgetItem*, TTreeNode*> m_ByItem;
    mutable std::vector<TTreeNode*> m_InOrder;
    mutable bool m_OrderKnown = true;
};

}  // namespace Windowing

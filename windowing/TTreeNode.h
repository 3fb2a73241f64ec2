#pragma once

#include <string>

class QTreeWidgetItem;

namespace Windowing {

class TTreeNodes;

// One item of a tree view. Its address stays the same until the tree's
// items are cleared.
class TTreeNode {
public:
    TTreeNode(QTreeWidgetItem& item, TTreeNodes& nodes) : m_Item(item), m_Nodes(nodes) {}
    TTreeNode(const TTreeNode&) = delete;
    TTreeNode& operator=(const TTreeNode&) = delete;

    std::string Text() const;
    void SetText(const std::string& text);
    bool Selected() const;
    TTreeNode* Parent() const;
    int Count() const;
    TTreeNode* Item(int index) const;
    // Opens this item, and with `recursive` every item below it that has
    // items of its own, down to the levels that never open (see TTreeView).
    void Expand(bool recursive);
    bool Expanded() const;

    QTreeWidgetItem& QtItem() const { return m_Item; }

private:
    QTreeWidgetItem& m_Item;
    TTreeNodes& m_Nodes;
};

}  // namespace Windowing

#pragma once

#include "windowing/TControl.h"
#include "windowing/TTreeNodes.h"

class QTreeWidget;

namespace Windowing {

// A tree of text items with at most one selected. OnClick is its only
// event: it fires when the person clicks with the left button; a click on
// an item selects it first, a click elsewhere keeps the selection. Moving
// with the keyboard fires nothing.
class TTreeView : public TControl {
public:
    explicit TTreeView(TControl* parent);

    TTreeNodes& Items() { return m_Items; }
    const TTreeNodes& Items() const { return m_Items; }
    // The selected item, or nullptr.
    TTreeNode* Selected() const;
    void SetIndent(int pixels);

    TNotifyEvent OnClick;

private:
    friend class Testing::User;
    QTreeWidget& Tree() const;
    // The person clicked `node`, or empty space for nullptr.
    void UserClicked(TTreeNode* node);

    TTreeNodes m_Items;
};

}  // namespace Windowing

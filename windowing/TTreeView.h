#pragma once

#include "windowing/TControl.h"
#include "windowing/TTreeNodes.h"

class QKeyEvent;
class QTreeWidget;

namespace Windowing {

// A tree of text items with at most one selected. OnClick is its only
// event: it fires when the person clicks with the left button; a click on
// an item selects it first, a click elsewhere keeps the selection. Moving
// with the keyboard fires nothing; with no item selected, Down, Up and Home
// select the first line and End the last. `*` opens the current line and
// every line below it.
class TTreeView : public TControl {
public:
    // At most this many levels open: an item this many levels below the top
    // or deeper shows no mark and never opens, whether by key, click or
    // Expand, since Qt lays out each open level one stack frame deeper.
    static constexpr int OpenLevels = 1000;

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
    void UserPressedKey(QKeyEvent& event);
    // The focus came by the Tab key: with no current line, the first one
    // becomes current, still unselected.
    void UserTabbedIn();

    TTreeNodes m_Items;
};

}  // namespace Windowing

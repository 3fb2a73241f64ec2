/*
 * Ties the TreeWidget's click, key and Tab reports to the view. A click passes on the clicked
 * item, and UserClicked fires OnClick with the selection made inside FireUserEvent's action.
 */
#include "windowing/TTreeView.h"

#include "windowing/TreeWidget.h"

namespace Windowing {

TTreeView::TTreeView(TControl* parent)
    : TControl(parent, new TreeWidget(ClientOf(parent))), m_Items(WidgetAs<QTreeWidget>())
{
    // An item that is not selected when the click arrives is passed on as empty space, nullptr.
    WidgetAs<TreeWidget>().clicked = [this](QTreeWidgetItem* item) {
        // A click on an item's expand mark does not select it.
        UserClicked(item && item->isSelected() ? m_Items.NodeOf(item) : nullptr);
    };
}

QTreeWidget& TTreeView::Tree() const
{
    return WidgetAs<QTreeWidget>();
}

TTreeNode* TTreeView::Selected() const
{
    const QList<QTreeWidgetItem*> selected = Tree().selectedItems();
    // Only the first selected item counts.
    return selected.isEmpty() ? nullptr : m_Items.NodeOf(selected.constFirst());
}

void TTreeView::SetIndent(int pixels)
{
    Tree().setIndentation(pixels);
}

void TTreeView::UserPressedKey(QKeyEvent& event)
{
    WidgetAs<TreeWidget>().PressKey(&event);
}

void TTreeView::UserTabbedIn()
{
    WidgetAs<TreeWidget>().TakeFocusByTab();
}

void TTreeView::UserClicked(TTreeNode* node)
{
    FireUserEvent(OnClick, [this, node] {
        // ClearAndSelect leaves the clicked item as the only selected item and makes it the
        // current one.
        if (node)
            Tree().setCurrentItem(&node->QtItem(), 0, QItemSelectionModel::ClearAndSelect);
    });
}

}  // namespace Windowing

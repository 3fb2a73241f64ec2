#pragma once

#include "windowing/ClickView.h"

#include <QTreeWidget>

namespace Windowing {

// The Qt tree of a TTreeView: one column without a header, one item
// selected at most, rows of one height, clicked like a ClickView. The
// column is as wide as the widest line that has been in view since the tree
// was last emptied, and at least as wide as the view, so a long line is
// read by scrolling sideways, and scrolling up or down never moves the text
// sideways. An item flagged Qt::ItemNeverHasChildren never opens, however
// asked. With no line selected, Down, Up and Home select the first line and
// End the last in view; `*` opens the current line and every line below it
// that can open.
class TreeWidget : public ClickView<QTreeWidget, QTreeWidgetItem> {
public:
    explicit TreeWidget(QWidget* parent);

    // Lays the rows out once, when Qt next gets to it, instead of after each
    // item that opens.
    void LayOutLater() { scheduleDelayedItemsLayout(); }
    // Opens the item and every item below it that can open, level by level,
    // laid out once.
    void OpenBranch(QTreeWidgetItem& item);
    void PressKey(QKeyEvent* event);

    // Brings the item's row into view. The view stays where it is sideways
    // while any of the line is in view; otherwise it moves only as far as
    // showing the line takes, its start first.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override { PressKey(event); }
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

private:
    // The line that `key` selects when none is selected; nullptr for keys
    // that Qt handles.
    QTreeWidgetItem* StartingLine(int key) const;
    QTreeWidgetItem* LastLineInView() const;
    // How far the view must move sideways to show the line of `index`.
    int SidewaysStepTo(const QModelIndex& index) const;

    int m_WidestLine = 0;
};

}  // namespace Windowing

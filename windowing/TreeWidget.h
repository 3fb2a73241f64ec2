#pragma once

#include "windowing/ClickView.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>

namespace Windowing {

// The Qt tree of a TTreeView: one column without a header, one item
// selected at most, rows of one height, clicked like a ClickView. The
// column is as wide as the widest line in view, and at least as wide as the
// view, so a long line is read by scrolling sideways.
class TreeWidget : public ClickView<QTreeWidget, QTreeWidgetItem> {
public:
    explicit TreeWidget(QWidget* parent) : ClickView(parent)
    {
        setColumnCount(1);
        setHeaderHidden(true);
        setSelectionMode(SingleSelection);
        setUniformRowHeights(true);
        header()->setStretchLastSection(false);
        // Only the lines in view are measured, however many the tree holds.
        header()->setResizeContentsPrecision(0);
    }

    // Lays the rows out once, when Qt next gets to it, instead of after each
    // item that opens.
    void LayOutLater() { scheduleDelayedItemsLayout(); }

protected:
    void updateGeometries() override
    {
        header()->resizeSection(0, std::max(viewport()->width(), sizeHintForColumn(0)));
        ClickView::updateGeometries();
    }
    void scrollContentsBy(int dx, int dy) override
    {
        ClickView::scrollContentsBy(dx, dy);
        if (dy != 0)
            updateGeometries();
    }
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override
    {
        ClickView::dataChanged(topLeft, bottomRight, roles);
        updateGeometries();
    }
};

}  // namespace Windowing

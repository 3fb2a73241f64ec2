#pragma once

#include "windowing/ClickView.h"

#include <QTreeWidget>

namespace Windowing {

// The Qt tree of a TTreeView: one column without a header, one item
// selected at most, rows of one height, clicked like a ClickView.
class TreeWidget : public ClickView<QTreeWidget, QTreeWidgetItem> {
public:
    explicit TreeWidget(QWidget* parent) : ClickView(parent)
    {
        setColumnCount(1);
        setHeaderHidden(true);
        setSelectionMode(SingleSelection);
        setUniformRowHeights(true);
    }

    // Lays the rows out once, when Qt next gets to it, instead of after each
    // item that opens.
    void LayOutLater() { scheduleDelayedItemsLayout(); }
};

}  // namespace Windowing

#include "windowing/TreeWidget.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <vector>

namespace Windowing {

TreeWidget::TreeWidget(QWidget* parent) : ClickView(parent)
{
    setColumnCount(1);
    setHeaderHidden(true);
    setSelectionMode(SingleSelection);
    setUniformRowHeights(true);
    header()->setStretchLastSection(false);
    // Only the lines in view are measured, however many the tree holds.
    header()->setResizeContentsPrecision(0);
}

void TreeWidget::OpenBranch(QTreeWidgetItem& item)
{
    // Level by level down, then opened from the deepest level up: while an
    // item's parent is closed, Qt only notes that the item is open.
    std::vector<QTreeWidgetItem*> branches{&item};
    for (std::size_t i = 0; i < branches.size(); ++i) {
        for (int child = 0; child < branches[i]->childCount(); ++child) {
            QTreeWidgetItem* below = branches[i]->child(child);
            if (below->childCount() > 0 && !(below->flags() & Qt::ItemNeverHasChildren))
                branches.push_back(below);
        }
    }
    LayOutLater();
    for (auto branch = branches.rbegin(); branch != branches.rend(); ++branch)
        (*branch)->setExpanded(true);
}

void TreeWidget::PressKey(QKeyEvent* event)
{
    QTreeWidgetItem* start = selectedItems().isEmpty() ? StartingLine(event->key()) : nullptr;
    if (start) {
        setCurrentItem(start, 0, QItemSelectionModel::ClearAndSelect);
    } else if (event->key() == Qt::Key_Asterisk && currentItem()) {
        OpenBranch(*currentItem());
        // Qt's tree would note every line below as open, however deep; only
        // the item view's part (type-ahead) is left to Qt.
        QAbstractItemView::keyPressEvent(event);
    } else {
        ClickView::keyPressEvent(event);
    }
}

QTreeWidgetItem* TreeWidget::StartingLine(int key) const
{
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Home: return topLevelItem(0);
    case Qt::Key_End: return LastLineInView();
    default: return nullptr;
    }
}

QTreeWidgetItem* TreeWidget::LastLineInView() const
{
    QTreeWidgetItem* line = topLevelItem(topLevelItemCount() - 1);
    while (line && line->isExpanded() && line->childCount() > 0)
        line = line->child(line->childCount() - 1);
    return line;
}

void TreeWidget::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // Qt takes a column wider than the view back to its left edge.
    QScrollBar& sideways = *horizontalScrollBar();
    const int kept = sideways.value();
    ClickView::scrollTo(index, hint);
    sideways.setValue(kept);
    sideways.setValue(kept + SidewaysStepTo(index));
}

int TreeWidget::SidewaysStepTo(const QModelIndex& index) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int start = visualRect(index).left();
    const int end = start + itemDelegateForIndex(index)->sizeHint(option, index).width();
    const int viewWidth = viewport()->width();
    if (end <= 0)
        return start;
    if (start >= viewWidth)
        return std::min(start, end - viewWidth);
    return 0;
}

void TreeWidget::updateGeometries()
{
    m_WidestLine = std::max(m_WidestLine, sizeHintForColumn(0));
    header()->resizeSection(0, std::max(viewport()->width(), m_WidestLine));
    ClickView::updateGeometries();
}

void TreeWidget::scrollContentsBy(int dx, int dy)
{
    ClickView::scrollContentsBy(dx, dy);
    if (dy != 0)
        updateGeometries();
}

void TreeWidget::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    ClickView::dataChanged(topLeft, bottomRight, roles);
    updateGeometries();
}

void TreeWidget::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    // An emptied tree is filled anew: its lines are measured from nothing.
    if (!parent.isValid() && end - start + 1 == topLevelItemCount())
        m_WidestLine = 0;
    ClickView::rowsAboutToBeRemoved(parent, start, end);
}

}  // namespace Windowing

#include "windowing/TTreeView.h"

#include "windowing/TApplication.h"

#include <QMouseEvent>
#include <QTreeWidget>

#include <functional>

namespace Windowing {

namespace {

// A Qt tree that ignores all but the left button and reports clicks.
class TreeWidget : public QTreeWidget {
public:
    explicit TreeWidget(QWidget* parent) : QTreeWidget(parent)
    {
        setColumnCount(1);
        setHeaderHidden(true);
        setSelectionMode(SingleSelection);
    }

    std::function<void(QTreeWidgetItem* item)> clicked;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            QTreeWidget::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QTreeWidget::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && clicked)
            clicked(itemAt(event->position().toPoint()));
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
};

}  // namespace

TTreeView::TTreeView(TControl* parent)
    : TControl(parent, new TreeWidget(ClientOf(parent))), m_Items(static_cast<QTreeWidget&>(*Widget()))
{
    static_cast<TreeWidget&>(Tree()).clicked = [this](QTreeWidgetItem* item) {
        UserClicked(item && item->isSelected() ? m_Items.NodeOf(item) : nullptr);
    };
}

QTreeWidget& TTreeView::Tree() const
{
    return static_cast<QTreeWidget&>(*Widget());
}

TTreeNode* TTreeView::Selected() const
{
    const QList<QTreeWidgetItem*> selected = Tree().selectedItems();
    return selected.isEmpty() ? nullptr : m_Items.NodeOf(selected.constFirst());
}

void TTreeView::SetIndent(int pixels)
{
    Tree().setIndentation(pixels);
}

void TTreeView::UserClicked(TTreeNode* node)
{
    if (node)
        Tree().setCurrentItem(&node->QtItem(), 0, QItemSelectionModel::ClearAndSelect);
    Application.Dispatch([this] {
        if (OnClick)
            OnClick(this);
    });
}

}  // namespace Windowing

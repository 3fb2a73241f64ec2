#include "windowing/TListBox.h"

#include "windowing/ClickView.h"

#include <QKeyEvent>
#include <QListWidget>

#include <functional>

namespace Windowing {

namespace {

// Lines of one height; the list reports clicks and keyboard moves.
class ListWidget : public ClickView<QListWidget, QListWidgetItem> {
public:
    explicit ListWidget(QWidget* parent) : ClickView(parent)
    {
        setSelectionMode(SingleSelection);
        setUniformItemSizes(true);
    }

    std::function<void()> movedByKey;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int before = currentRow();
        QListWidget::keyPressEvent(event);
        if (currentRow() != before && movedByKey)
            movedByKey();
    }
};

}  // namespace

TListBox::TListBox(TControl* parent)
    : TControl(parent, new ListWidget(ClientOf(parent))), m_Items(WidgetAs<QListWidget>())
{
    auto& list = WidgetAs<ListWidget>();
    list.clicked = [this, &list](QListWidgetItem* item) { UserClicked(item ? list.row(item) : -1); };
    list.movedByKey = [this] { UserMovedSelection(); };
}

QListWidget& TListBox::List() const
{
    return WidgetAs<QListWidget>();
}

int TListBox::ItemIndex() const
{
    const QList<QListWidgetItem*> selected = List().selectedItems();
    return selected.isEmpty() ? -1 : List().row(selected.constFirst());
}

void TListBox::SetItemIndex(int index)
{
    if (index >= 0 && index < m_Items.Count()) {
        List().setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    } else {
        List().clearSelection();
        List().setCurrentRow(-1);
    }
}

void TListBox::UserClicked(int index)
{
    FireUserEvent(OnClick, [this, index] {
        if (index >= 0)
            SetItemIndex(index);
    });
}

void TListBox::UserMovedSelection()
{
    FireUserEvent(OnClick);
}

}  // namespace Windowing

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

TListBox::TListBox(TControl* parent) : TListBox(parent, new ListWidget(ClientOf(parent))) {}

TListBox::TListBox(TControl* parent, QListWidget* list) : TControl(parent, list), m_Items(*list)
{
    auto& view = WidgetAs<ListWidget>();
    view.clicked = [this, &view](QListWidgetItem* item) { UserClicked(item ? view.row(item) : -1); };
    view.movedByKey = [this] { UserMovedSelection(); };
}

void TListBox::SyncWidget() const
{
    m_Items.Flush();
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

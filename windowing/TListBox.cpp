#include "windowing/TListBox.h"

#include "windowing/ClickView.h"

#include <QKeyEvent>
#include <QListWidget>

#include <functional>

namespace Windowing {

namespace {

// Lines of one height; the list reports clicks and key presses that change
// the selected line.
class ListWidget : public ClickView<QListWidget, QListWidgetItem> {
public:
    explicit ListWidget(QWidget* parent) : ClickView(parent)
    {
        setSelectionMode(SingleSelection);
        setUniformItemSizes(true);
    }

    std::function<void()> selectionKeyed;

    int SelectedRow() const
    {
        const QList<QListWidgetItem*> selected = selectedItems();
        return selected.isEmpty() ? -1 : row(selected.constFirst());
    }

    // Qt keeps the current row apart from the selection: Space, Ctrl+Space
    // and type-ahead can select or deselect without moving the current row.
    void PressKey(QKeyEvent* event)
    {
        const int before = SelectedRow();
        const int start = before < 0 ? StartingRow(event->key()) : -1;
        if (start >= 0)
            setCurrentRow(start, QItemSelectionModel::ClearAndSelect);
        else
            QListWidget::keyPressEvent(event);
        if (SelectedRow() != before && selectionKeyed)
            selectionKeyed();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override { PressKey(event); }

private:
    // The line that `key` selects when none is selected, wherever the focus
    // frame is: the first for Down, Up and Home, the last for End; -1 for
    // other keys, which Qt handles.
    int StartingRow(int key) const
    {
        if (count() == 0)
            return -1;
        switch (key) {
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_Home: return 0;
        case Qt::Key_End: return count() - 1;
        default: return -1;
        }
    }
};

}  // namespace

TListBox::TListBox(TControl* parent) : TListBox(parent, new ListWidget(ClientOf(parent))) {}

TListBox::TListBox(TControl* parent, QListWidget* list) : TControl(parent, list), m_Items(*list)
{
    auto& view = WidgetAs<ListWidget>();
    view.clicked = [this, &view](QListWidgetItem* item) { UserClicked(item ? view.row(item) : -1); };
    view.selectionKeyed = [this] { FireUserEvent(OnClick); };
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
    return WidgetAs<ListWidget>().SelectedRow();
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

void TListBox::UserPressedKey(QKeyEvent& event)
{
    WidgetAs<ListWidget>().PressKey(&event);
}

void TListBox::UserTabbedIn()
{
    WidgetAs<ListWidget>().TakeFocusByTab();
}

}  // namespace Windowing

#include "windowing/TListBox.h"

#include "windowing/TApplication.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include <functional>

namespace Windowing {

namespace {

// A Qt list whose clicks keep the selection on empty space and ignore all
// but the left button; it reports clicks and keyboard moves.
class ListWidget : public QListWidget {
public:
    explicit ListWidget(QWidget* parent) : QListWidget(parent) { setSelectionMode(SingleSelection); }

    std::function<void(int row)> clicked;
    std::function<void()> movedByKey;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
            QListWidget::mousePressEvent(event);
        else
            setFocus(Qt::MouseFocusReason);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QListWidget::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && clicked)
            clicked(row(itemAt(event->position().toPoint())));
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (itemAt(event->position().toPoint()))
            QListWidget::mouseMoveEvent(event);
    }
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
    : TControl(parent, new ListWidget(ClientOf(parent))), m_Items(static_cast<QListWidget&>(*Widget()))
{
    auto& list = static_cast<ListWidget&>(List());
    list.clicked = [this](int row) { UserClicked(row); };
    list.movedByKey = [this] { UserMovedSelection(); };
}

QListWidget& TListBox::List() const
{
    return static_cast<QListWidget&>(*Widget());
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
    if (index >= 0)
        SetItemIndex(index);
    Application.Dispatch([this] {
        if (OnClick)
            OnClick(this);
    });
}

void TListBox::UserMovedSelection()
{
    Application.Dispatch([this] {
        if (OnClick)
            OnClick(this);
    });
}

}  // namespace Windowing

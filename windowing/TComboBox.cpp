#include "windowing/TComboBox.h"

#include "windowing/TextBytes.h"
#include "windowing/TypedText.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include <climits>
#include <functional>

namespace Windowing {

namespace {

char LowerAZ(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameText(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAZ(a[i]) != LowerAZ(b[i]))
            return false;
    }
    return true;
}

// The edit field of the combo box. It hands Enter and Escape to the form,
// so that Qt neither picks an item on its own nor swallows the key, and it
// tells when it loses the focus: Qt then picks the item whose text was
// typed, which is no choice of the person's.
class ComboLineEdit : public QLineEdit {
public:
    explicit ComboLineEdit(QComboBox& combo) : QLineEdit(&combo), m_Combo(combo) {}

    std::function<void(const std::function<void()>& focusOut)> leaving;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if ((key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) || m_Combo.view()->isVisible()) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        QKeyEvent copy(QEvent::KeyPress, key, event->modifiers(), event->text());
        QCoreApplication::sendEvent(m_Combo.window(), &copy);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        leaving([&] { QLineEdit::focusOutEvent(event); });
    }

private:
    QComboBox& m_Combo;
};

// The Qt combo box of a TComboBox: its list drops down at least as wide as
// its longest item.
class ComboWidget : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        QAbstractItemView& list = *view();
        const int scrollBar = count() > maxVisibleItems() ? list.verticalScrollBar()->sizeHint().width() : 0;
        list.setMinimumWidth(list.sizeHintForColumn(0) + 2 * list.frameWidth() + scrollBar);
        QComboBox::showPopup();
    }
};

}  // namespace

TComboBox::TComboBox(TControl* parent)
    : TControl(parent, new ComboWidget(ClientOf(parent))), m_Items(WidgetAs<QComboBox>(), [this] { m_ItemIndex = -1; })
{
    QComboBox& combo = Combo();
    combo.setEditable(true);
    auto* lineEdit = new ComboLineEdit(combo);
    combo.setLineEdit(lineEdit);
    combo.setInsertPolicy(QComboBox::NoInsert);
    combo.setCompleter(nullptr);
    lineEdit->setMaxLength(INT_MAX);
    lineEdit->leaving = [this](const std::function<void()>& focusOut) {
        ProgramChange qtPicksTheTypedItem(*this);
        focusOut();
    };
    QObject::connect(&combo, &QComboBox::activated, EventContext(), [this](int index) { UserPicked(index); });
    QObject::connect(lineEdit, &QLineEdit::textEdited, EventContext(), [this](const QString& text) { UserEdited(text); });
}

QComboBox& TComboBox::Combo() const
{
    return WidgetAs<QComboBox>();
}

void TComboBox::SetItemIndex(int index)
{
    m_ItemIndex = index >= 0 && index < m_Items.Count() ? index : -1;
    Combo().setCurrentIndex(m_ItemIndex);
    // Qt keeps a typed text when its own index does not change.
    ShowFromStart(*Combo().lineEdit(), m_ItemIndex < 0 ? QString() : BytesToQString(m_Items[m_ItemIndex]));
}

std::string TComboBox::Text() const
{
    return QStringToBytes(Combo().lineEdit()->text());
}

void TComboBox::SetText(const std::string& text)
{
    m_ItemIndex = -1;
    Combo().setCurrentIndex(-1);
    ShowFromStart(*Combo().lineEdit(), BytesToQString(text));
}

void TComboBox::UserPicked(int index)
{
    if (index < 0 || index >= m_Items.Count())
        return;
    FireUserEvent(OnChange, [this, index] {
        m_ItemIndex = index;
        if (Combo().currentIndex() != index)
            Combo().setCurrentIndex(index);
        Combo().lineEdit()->setText(BytesToQString(m_Items[index]));
    });
}

void TComboBox::UserEdited(const QString& text)
{
    const std::string typed = TakeTypedText(*Combo().lineEdit(), text);
    FireUserEvent(OnChange, [this, typed] { m_ItemIndex = FindItem(typed); });
}

int TComboBox::FindItem(const std::string& text) const
{
    for (int i = 0; i < m_Items.Count(); ++i) {
        if (SameText(m_Items[i], text))
            return i;
    }
    return -1;
}

}  // namespace Windowing

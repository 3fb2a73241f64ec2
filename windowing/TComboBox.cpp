#include "windowing/TComboBox.h"

#include "windowing/TApplication.h"
#include "windowing/TextBytes.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <climits>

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

// Hands Enter and Escape in the edit field to the form, so that Qt neither
// picks an item on its own nor swallows the key.
class FormKeysToWindow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape)
            return false;
        auto* combo = static_cast<QComboBox*>(parent());
        if (combo->view()->isVisible() || watched != combo->lineEdit())
            return false;
        QKeyEvent copy(QEvent::KeyPress, key, keyEvent->modifiers(), keyEvent->text());
        QCoreApplication::sendEvent(combo->window(), &copy);
        return true;
    }
};

}  // namespace

TComboBox::TComboBox(TControl* parent)
    : TControl(parent, new QComboBox(ClientOf(parent))),
      m_Items(static_cast<QComboBox&>(*Widget()), [this] { m_ItemIndex = -1; })
{
    QComboBox& combo = Combo();
    combo.setEditable(true);
    combo.setInsertPolicy(QComboBox::NoInsert);
    combo.setCompleter(nullptr);
    combo.lineEdit()->setMaxLength(INT_MAX);
    combo.lineEdit()->installEventFilter(new FormKeysToWindow(&combo));
    QObject::connect(&combo, &QComboBox::activated, EventContext(), [this](int index) { UserPicked(index); });
    QObject::connect(combo.lineEdit(), &QLineEdit::textEdited, EventContext(),
                     [this](const QString& text) { UserEdited(QStringToBytes(text)); });
}

QComboBox& TComboBox::Combo() const
{
    return static_cast<QComboBox&>(*Widget());
}

void TComboBox::SetItemIndex(int index)
{
    m_ItemIndex = index >= 0 && index < m_Items.Count() ? index : -1;
    Combo().setCurrentIndex(m_ItemIndex);
    // Qt keeps a typed text when its own index does not change.
    Combo().lineEdit()->setText(m_ItemIndex < 0 ? QString() : BytesToQString(m_Items[m_ItemIndex]));
}

std::string TComboBox::Text() const
{
    return QStringToBytes(Combo().lineEdit()->text());
}

void TComboBox::SetText(const std::string& text)
{
    m_ItemIndex = -1;
    Combo().setCurrentIndex(-1);
    Combo().lineEdit()->setText(BytesToQString(text));
}

void TComboBox::UserPicked(int index)
{
    if (index < 0 || index >= m_Items.Count())
        return;
    m_ItemIndex = index;
    if (Combo().currentIndex() != index)
        Combo().setCurrentIndex(index);
    Combo().lineEdit()->setText(BytesToQString(m_Items[index]));
    Application.Dispatch([this] {
        if (OnChange)
            OnChange(this);
    });
}

void TComboBox::UserEdited(const std::string& text)
{
    const QString shown = BytesToQString(text);
    if (Combo().lineEdit()->text() != shown) {
        const int cursor = Combo().lineEdit()->cursorPosition();
        Combo().lineEdit()->setText(shown);
        Combo().lineEdit()->setCursorPosition(cursor);
    }
    m_ItemIndex = FindItem(text);
    Application.Dispatch([this] {
        if (OnChange)
            OnChange(this);
    });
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

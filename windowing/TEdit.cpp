/*
 * Puts a QLineEdit behind the text field. Texts cross between program bytes and QString through
 * BytesToQString and QStringToBytes. Program changes arrive through SetText, while the person's
 * edits come from the textEdited signal to UserEdited.
 */
#include "windowing/TEdit.h"

#include "windowing/ColorValue.h"
#include "windowing/TextBytes.h"
#include "windowing/TypedText.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include <climits>

namespace Windowing {

TEdit::TEdit(TControl* parent) : TControl(parent, new QLineEdit(ClientOf(parent)))
{
    // Lifts Qt's default limit of 32767 characters.
    LineEdit().setMaxLength(INT_MAX);
    // textEdited comes only from the person's edits, not from setText, so SetText never reaches
    // UserEdited.
    QObject::connect(&LineEdit(), &QLineEdit::textEdited, EventContext(),
                     [this](const QString& text) { UserEdited(text); });
}

QLineEdit& TEdit::LineEdit() const
{
    return WidgetAs<QLineEdit>();
}

void TEdit::SetText(const std::string& text)
{
    // Compares the bytes the field gives back, so a text equal to the shown one fires no OnChange.
    if (text == Text())
        return;
    ShowFromStart(LineEdit(), BytesToQString(text));
    FireEvent(OnChange);
}

std::string TEdit::Text() const
{
    return QStringToBytes(LineEdit().text());
}

void TEdit::SetColor(TColor background)
{
    // Base is the palette role of the field's background; SetFontColor sets Text, the role of the
    // typed letters.
    QPalette palette = LineEdit().palette();
    palette.setColor(QPalette::Base, ToQColor(background));
    LineEdit().setPalette(palette);
}

void TEdit::SetFontColor(TColor color)
{
    QPalette palette = LineEdit().palette();
    palette.setColor(QPalette::Text, ToQColor(color));
    LineEdit().setPalette(palette);
}

void TEdit::SelectAll()
{
    LineEdit().selectAll();
}

void TEdit::UserEdited(const QString& text)
{
    TakeTypedText(LineEdit(), text);
    FireUserEvent(OnChange);
}

void TEdit::UserTabbedIn()
{
    // Qt's line edit selects its text when the focus comes by Tab.
    QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
    // sendEvent delivers the event synchronously, so the text is selected before UserTabbedIn
    // returns.
    QCoreApplication::sendEvent(&LineEdit(), &event);
}

}  // namespace Windowing

#include "windowing/TEdit.h"

#include "windowing/ColorValue.h"
#include "windowing/TApplication.h"
#include "windowing/TextBytes.h"

#include <QLineEdit>

#include <climits>

namespace Windowing {

TEdit::TEdit(TControl* parent) : TControl(parent, new QLineEdit(ClientOf(parent)))
{
    LineEdit().setMaxLength(INT_MAX);
    QObject::connect(&LineEdit(), &QLineEdit::textEdited, EventContext(),
                     [this](const QString& text) { UserEdited(QStringToBytes(text)); });
}

QLineEdit& TEdit::LineEdit() const
{
    return static_cast<QLineEdit&>(*Widget());
}

void TEdit::SetText(const std::string& text)
{
    if (text == Text())
        return;
    LineEdit().setText(BytesToQString(text));
    if (OnChange)
        OnChange(this);
}

std::string TEdit::Text() const
{
    return QStringToBytes(LineEdit().text());
}

void TEdit::SetColor(TColor background)
{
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

void TEdit::UserEdited(const std::string& text)
{
    // A typed character that no byte stands for shows as the '?' it became.
    const QString shown = BytesToQString(text);
    if (LineEdit().text() != shown) {
        const int cursor = LineEdit().cursorPosition();
        LineEdit().setText(shown);
        LineEdit().setCursorPosition(cursor);
    }
    Application.Dispatch([this] {
        if (OnChange)
            OnChange(this);
    });
}

}  // namespace Windowing

/*
 * Wraps a QCheckBox. A person's toggle reaches FireUserEvent through Qt's clicked signal, which
 * setChecked does not emit, while SetChecked fires OnClick itself.
 */
#include "windowing/TCheckBox.h"

#include "windowing/TextBytes.h"

#include <QCheckBox>

namespace Windowing {

TCheckBox::TCheckBox(TControl* parent) : TControl(parent, new QCheckBox(ClientOf(parent)))
{
    QObject::connect(&WidgetAs<QCheckBox>(), &QCheckBox::clicked, EventContext(), [this] { UserToggled(); });
}

void TCheckBox::SetCaption(const std::string& caption)
{
    WidgetAs<QCheckBox>().setText(BytesToQString(caption));
}

std::string TCheckBox::Caption() const
{
    return QStringToBytes(WidgetAs<QCheckBox>().text());
}

void TCheckBox::SetChecked(bool checked)
{
    // Setting the state it already has returns here, so OnClick does not fire.
    if (checked == Checked())
        return;
    WidgetAs<QCheckBox>().setChecked(checked);
    // Fired directly, after the new state is set, so the handler sees it and its exceptions reach
    // the caller.
    FireEvent(OnClick);
}

bool TCheckBox::Checked() const
{
    return WidgetAs<QCheckBox>().isChecked();
}

void TCheckBox::UserToggled()
{
    FireUserEvent(OnClick);
}

}  // namespace Windowing

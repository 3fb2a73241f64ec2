#include "windowing/TCheckBox.h"

#include "windowing/TApplication.h"
#include "windowing/TextBytes.h"

#include <QCheckBox>

namespace Windowing {

namespace {

QCheckBox& BoxOf(QWidget* widget) { return static_cast<QCheckBox&>(*widget); }

}  // namespace

TCheckBox::TCheckBox(TControl* parent) : TControl(parent, new QCheckBox(ClientOf(parent)))
{
    QObject::connect(&BoxOf(Widget()), &QCheckBox::clicked, EventContext(), [this] { UserToggled(); });
}

void TCheckBox::SetCaption(const std::string& caption)
{
    BoxOf(Widget()).setText(BytesToQString(caption));
}

std::string TCheckBox::Caption() const
{
    return QStringToBytes(BoxOf(Widget()).text());
}

void TCheckBox::SetChecked(bool checked)
{
    if (checked == Checked())
        return;
    BoxOf(Widget()).setChecked(checked);
    if (OnClick)
        OnClick(this);
}

bool TCheckBox::Checked() const
{
    return BoxOf(Widget()).isChecked();
}

void TCheckBox::UserToggled()
{
    Application.Dispatch([this] {
        if (OnClick)
            OnClick(this);
    });
}

}  // namespace Windowing

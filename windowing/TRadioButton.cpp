#include "windowing/TRadioButton.h"

#include "windowing/TApplication.h"
#include "windowing/TextBytes.h"

#include <QRadioButton>

namespace Windowing {

namespace {

// A radio button that a click never unchecks; the layer keeps the groups.
class RadioWidget : public QRadioButton {
public:
    explicit RadioWidget(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }

protected:
    void nextCheckState() override {}
};

QRadioButton& RadioOf(QWidget* widget) { return static_cast<QRadioButton&>(*widget); }

}  // namespace

TRadioButton::TRadioButton(TControl* parent) : TControl(parent, new RadioWidget(ClientOf(parent)))
{
    QObject::connect(&RadioOf(Widget()), &QRadioButton::clicked, EventContext(), [this] { UserClicked(); });
}

void TRadioButton::SetCaption(const std::string& caption)
{
    RadioOf(Widget()).setText(BytesToQString(caption));
}

std::string TRadioButton::Caption() const
{
    return QStringToBytes(RadioOf(Widget()).text());
}

void TRadioButton::SetChecked(bool checked)
{
    if (!checked) {
        RadioOf(Widget()).setChecked(false);
        return;
    }
    if (Check() && OnClick)
        OnClick(this);
}

bool TRadioButton::Checked() const
{
    return RadioOf(Widget()).isChecked();
}

bool TRadioButton::Check()
{
    if (Checked())
        return false;
    if (Owner()) {
        for (TComponent* sibling : Owner()->Components()) {
            if (auto* radio = dynamic_cast<TRadioButton*>(sibling); radio && radio != this)
                RadioOf(radio->Widget()).setChecked(false);
        }
    }
    RadioOf(Widget()).setChecked(true);
    return true;
}

void TRadioButton::UserClicked()
{
    Application.Dispatch([this] {
        if (Check() && OnClick)
            OnClick(this);
    });
}

}  // namespace Windowing

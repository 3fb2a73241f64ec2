#include "windowing/TButton.h"

#include "windowing/TApplication.h"
#include "windowing/TForm.h"
#include "windowing/TextBytes.h"

#include <QPushButton>

namespace Windowing {

namespace {

QPushButton& ButtonOf(QWidget* widget) { return static_cast<QPushButton&>(*widget); }

}  // namespace

TButton::TButton(TControl* parent) : TControl(parent, new QPushButton(ClientOf(parent)))
{
    // Enter and Escape are the form's business, not Qt's.
    ButtonOf(Widget()).setAutoDefault(false);
    QObject::connect(&ButtonOf(Widget()), &QPushButton::clicked, EventContext(), [this] { UserClicked(); });
}

TButton::~TButton()
{
    if (TForm* form = Form()) {
        if (form->DefaultButton() == this)
            form->SetDefaultButton(nullptr);
        if (form->CancelButton() == this)
            form->SetCancelButton(nullptr);
    }
}

void TButton::SetCaption(const std::string& caption)
{
    ButtonOf(Widget()).setText(BytesToQString(caption));
}

std::string TButton::Caption() const
{
    return QStringToBytes(ButtonOf(Widget()).text());
}

void TButton::SetDefault(bool isDefault)
{
    if (TForm* form = Form())
        form->SetDefaultButton(isDefault ? this : (form->DefaultButton() == this ? nullptr : form->DefaultButton()));
    ButtonOf(Widget()).setDefault(isDefault);
}

bool TButton::Default() const
{
    const TForm* form = Form();
    return form && form->DefaultButton() == this;
}

void TButton::SetCancel(bool isCancel)
{
    if (TForm* form = Form())
        form->SetCancelButton(isCancel ? this : (form->CancelButton() == this ? nullptr : form->CancelButton()));
}

bool TButton::Cancel() const
{
    const TForm* form = Form();
    return form && form->CancelButton() == this;
}

void TButton::Click()
{
    if (m_ModalResult != mrNone) {
        if (TForm* form = Form())
            form->SetModalResult(m_ModalResult);
    }
    if (OnClick)
        OnClick(this);
}

void TButton::UserClicked()
{
    Application.Dispatch([this] { Click(); });
}

}  // namespace Windowing

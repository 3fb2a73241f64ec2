/*
 * Wraps a QPushButton. A person's click goes through FireUserEvent, which gives the form the
 * button's modal result before OnClick runs, while Click does the same directly. Default and
 * cancel status are kept by the form, so the setters update the form and the destructor clears it.
 */
#include "windowing/TButton.h"

#include "windowing/TForm.h"
#include "windowing/TextBytes.h"

#include <QPushButton>

namespace Windowing {

TButton::TButton(TControl* parent) : TControl(parent, new QPushButton(ClientOf(parent)))
{
    // Enter and Escape are the form's business, not Qt's.
    WidgetAs<QPushButton>().setAutoDefault(false);
    QObject::connect(&WidgetAs<QPushButton>(), &QPushButton::clicked, EventContext(), [this] { UserClicked(); });
}

TButton::~TButton()
{
    // Clears the form's references so that it keeps no pointer to this destroyed button.
    if (TForm* form = Form()) {
        if (form->DefaultButton() == this)
            form->SetDefaultButton(nullptr);
        if (form->CancelButton() == this)
            form->SetCancelButton(nullptr);
    }
}

void TButton::SetCaption(const std::string& caption)
{
    WidgetAs<QPushButton>().setText(BytesToQString(caption));
}

std::string TButton::Caption() const
{
    return QStringToBytes(WidgetAs<QPushButton>().text());
}

void TButton::SetDefault(bool isDefault)
{
    if (TForm* form = Form())
        form->SetDefaultButton(isDefault ? this : (form->DefaultButton() == this ? nullptr : form->DefaultButton()));
    WidgetAs<QPushButton>().setDefault(isDefault);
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
    // The result is given first so that OnClick can still change it, and a handler's exception
    // reaches the caller.
    GiveModalResult();
    FireEvent(OnClick);
}

void TButton::GiveModalResult()
{
    // mrNone gives nothing, so the form's modal result stays as it was.
    if (m_ModalResult == mrNone)
        return;
    if (TForm* form = Form())
        form->SetModalResult(m_ModalResult);
}

void TButton::UserClicked()
{
    // The modal result is passed as the change, so it is set before OnClick inside the same
    // dispatch; during a ProgramChange neither runs.
    FireUserEvent(OnClick, [this] { GiveModalResult(); });
}

}  // namespace Windowing

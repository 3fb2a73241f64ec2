/*
 * Builds a window on a FormWindow whose client widget holds the controls. Size is kept as a client
 * size. An outer size, while set, is turned into one by taking off frame, title and menu bar.
 * ApplySize reapplies it after border, menu or size changes. ShowModal registers the form with the
 * application, runs OnShow and the host's modal loop, and unregisters it on every exit. Enter and
 * Escape are routed to the focused, default or cancel button.
 */
#include "windowing/TForm.h"

#include "windowing/Exception.h"
#include "windowing/FormWindow.h"
#include "windowing/TApplication.h"
#include "windowing/TButton.h"
#include "windowing/TEdit.h"
#include "windowing/THost.h"
#include "windowing/TextBytes.h"

namespace Windowing {

namespace {

// The frame and title bar, and the menu bar, that an outer size includes.
constexpr int FrameWidth = 8;
constexpr int FrameHeight = 27;
constexpr int MenuBarHeight = 19;

// The control of `owner` or of its children whose widget is `widget`.
template <class Control>
Control* FindControl(const TComponent& owner, const QWidget* widget)
{
    // Searches depth first, so controls inside other controls are found too.
    for (TComponent* component : owner.Components()) {
        if (auto* control = dynamic_cast<Control*>(component); control && control->Widget() == widget)
            return control;
        if (Control* found = FindControl<Control>(*component, widget))
            return found;
    }
    return nullptr;
}

bool CanTakeFocus(const QWidget& widget, const QWidget& window)
{
    // isVisibleTo asks whether the widget would show with the window, so a form not yet on screen
    // still counts its controls.
    return widget.focusPolicy() != Qt::NoFocus && widget.isEnabled() && widget.isVisibleTo(&window);
}

bool Usable(const TButton* button)
{
    // A null, disabled or hidden button is never clicked by Enter or Escape.
    return button && button->Widget()->isEnabled() && button->Widget()->isVisibleTo(button->Widget()->window());
}

}  // namespace

// The form has no owner; ApplySize gives the window its starting client of 300 by 200.
TForm::TForm() : TControl(nullptr, new FormWindow(*this))
{
    ApplySize();
}

TForm::~TForm()
{
    // Controls go first, while the form they refer to is still whole.
    DestroyComponents();
}

FormWindow& TForm::Window() const
{
    return static_cast<FormWindow&>(*Widget());
}

QWidget* TForm::ClientWidget() const
{
    return Window().Client();
}

void TForm::SetCaption(const std::string& caption)
{
    Widget()->setWindowTitle(BytesToQString(caption));
}

std::string TForm::Caption() const
{
    return QStringToBytes(Widget()->windowTitle());
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    m_BorderStyle = style;
    if (style == bsDialog)
        Widget()->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    else
        Widget()->setWindowFlags(Qt::Window);
    // Reapplied because the border style decides the last argument of SetClientSize.
    ApplySize();
}

void TForm::SetClientSize(int width, int height)
{
    // A client size set directly replaces any outer size set before.
    m_OuterSize.reset();
    m_ClientWidth = width;
    m_ClientHeight = height;
    ApplySize();
}

void TForm::SetOuterSize(int width, int height)
{
    m_OuterSize = {width, height};
    ApplySize();
}

int TForm::ClientWidth() const { return m_ClientWidth; }
int TForm::ClientHeight() const { return m_ClientHeight; }

void TForm::ApplySize()
{
    // The outer size is converted again on each call, so a menu attached later shrinks the client;
    // 400 by 300 with a menu gives 392 by 254.
    if (m_OuterSize) {
        m_ClientWidth = m_OuterSize->first - FrameWidth;
        m_ClientHeight = m_OuterSize->second - FrameHeight - (m_Menu ? MenuBarHeight : 0);
    }
    Window().SetClientSize(m_ClientWidth, m_ClientHeight, m_BorderStyle == bsDialog);
}

void TForm::AttachMenu(TMainMenu* menu, QMenuBar* bar)
{
    m_Menu = menu;
    Window().SetMenuBar(bar);
    ApplySize();
}

TModalResult TForm::ShowModal()
{
    // A form already running ShowModal cannot start a second one.
    if (Modal())
        throw EInvalidOperation("The form \"" + Caption() + "\" is already shown modally");
    m_ModalResult = mrNone;
    Application.PushModal(*this);
    try {
        FireEvent(OnShow);
        // When OnShow already set a result, for example through Close, the show ends without
        // entering the loop.
        if (m_ModalResult == mrNone) {
            FocusOnOpening();
            Application.Host().RunModal(*this);
        }
    } catch (...) {
        // PopModal runs on both paths, so an exception from OnShow or the loop never leaves the
        // form registered as modal.
        Application.PopModal(*this);
        throw;
    }
    Application.PopModal(*this);
    return m_ModalResult;
}

bool TForm::Modal() const
{
    return Application.IsModal(*this);
}

void TForm::Close()
{
    if (Modal()) {
        // A modal form only sets its result; the waiting RunModal returns on it.
        m_ModalResult = mrCancel;
        return;
    }
    // caHide is the default, so a form without an OnClose handler hides.
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == caNone)
        return;
    Widget()->hide();
    if (this == Application.MainForm())
        Application.Terminate();
}

void TForm::UserClosed()
{
    // Close runs inside FireUserEvent, with no notify event of its own.
    FireUserEvent({}, [this] { Close(); });
}

void TForm::UserPressedEnter()
{
    FireUserEvent({}, [this] { PressEnter(); });
}

void TForm::UserPressedEscape()
{
    FireUserEvent({}, [this] { PressEscape(); });
}

TButton* TForm::FocusedButton() const
{
    const QWidget* focus = Widget()->focusWidget();
    return focus ? FindControl<TButton>(*this, focus) : nullptr;
}

QWidget* TForm::OpeningFocus() const
{
    QWidget& window = *Widget();
    QWidget* focus = window.focusWidget();
    // The widget that had the focus when the form last closed is taken again if it still can take
    // it.
    if (focus && CanTakeFocus(*focus, window))
        return focus;
    // Walks the focus chain from the window round to itself. Only widgets reached by Tab and
    // without a focus proxy count.
    for (QWidget* next = window.nextInFocusChain(); next != &window; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && !next->focusProxy() && CanTakeFocus(*next, window))
            return next;
    }
    return nullptr;
}

void TForm::FocusOnOpening()
{
    QWidget* focus = OpeningFocus();
    if (!focus)
        return;
    // A window not yet shown keeps it for when it is.
    focus->setFocus(Qt::ActiveWindowFocusReason);
    // Only an edit has its text selected, as focus by keyboard would do.
    if (TEdit* edit = FindControl<TEdit>(*this, focus))
        edit->SelectAll();
}

void TForm::PressEnter()
{
    TButton* focused = FocusedButton();
    // A usable focused button wins over the default one; with an enabled Cancel button focused,
    // Enter clicks Cancel.
    TButton* button = Usable(focused) ? focused : m_DefaultButton;
    if (Usable(button))
        button->Click();
}

void TForm::PressEscape()
{
    if (Usable(m_CancelButton))
        m_CancelButton->Click();
}

}  // namespace Windowing

#pragma once

#include "windowing/TControl.h"
#include "windowing/Types.h"

#include <functional>
#include <optional>
#include <string>

class QMenuBar;
class QSize;

namespace Windowing {

class FormWindow;
class TButton;
class TMainMenu;

enum TCloseAction { caNone, caHide };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

enum TFormBorderStyle { bsSizeable, bsDialog };

// A window. A form's constructor creates its controls first and binds its
// handlers last, so that setting the initial texts runs no handler. Forms are
// centred on the screen when shown.
class TForm : public TControl {
public:
    TForm();
    ~TForm() override;

    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void SetBorderStyle(TFormBorderStyle style);
    TFormBorderStyle BorderStyle() const { return m_BorderStyle; }
    // The area below the menu bar where the controls are.
    void SetClientSize(int width, int height);
    // The size of the whole window with its frame, title and menu bar.
    void SetOuterSize(int width, int height);
    int ClientWidth() const;
    int ClientHeight() const;

    TModalResult ModalResult() const { return m_ModalResult; }
    void SetModalResult(TModalResult result) { m_ModalResult = result; }
    // Resets the modal result to 0, runs OnShow, and waits until the modal
    // result is not 0 (at once when OnShow set it); answers the modal result.
    TModalResult ShowModal();
    bool Modal() const;
    // A modal form closes with mrCancel; another runs OnClose and, unless the
    // handler sets caNone, hides; closing the main form ends the program.
    void Close();

    TNotifyEvent OnShow;
    TCloseEvent OnClose;

    QWidget* ClientWidget() const override;
    TMainMenu* Menu() const { return m_Menu; }
    TButton* DefaultButton() const { return m_DefaultButton; }
    TButton* CancelButton() const { return m_CancelButton; }

private:
    friend class TApplication;
    friend class TButton;
    friend class TMainMenu;
    friend class FormWindow;
    friend class Testing::User;

    void SetDefaultButton(TButton* button) { m_DefaultButton = button; }
    void SetCancelButton(TButton* button) { m_CancelButton = button; }
    void AttachMenu(TMainMenu* menu, QMenuBar* bar);
    void ApplySize();
    FormWindow& Window() const;
    TButton* FocusedButton() const;
    // As the form opens, the control that had the focus when it closed, or
    // else the first that the Tab key reaches, takes the focus; an edit
    // selects its whole text.
    void FocusOnOpening();
    QWidget* OpeningFocus() const;

    // User actions, from Qt or from test helpers.
    void UserClosed();
    void UserPressedEnter();
    void UserPressedEscape();
    void PressEnter();
    void PressEscape();

    TModalResult m_ModalResult = mrNone;
    TFormBorderStyle m_BorderStyle = bsSizeable;
    int m_ClientWidth = 300;
    int m_ClientHeight = 200;
    std::optional<std::pair<int, int>> m_OuterSize;
    TMainMenu* m_Menu = nullptr;
    TButton* m_DefaultButton = nullptr;
    TButton* m_CancelButton = nullptr;
};

}  // namespace Windowing

/*
 * Builds the test dialog's edit, buttons and file and colour dialogs, and wires its handlers. Each
 * handler appends an entry to Log, then does only what the public fields ask: show a message box,
 * show the form modally again, or set or clear the modal result. A test sets those fields before
 * the dialog is shown, which scripts how it behaves.
 */
#include "TestDialog.h"

using namespace Windowing;

TestDialog::TestDialog()
{
    SetCaption("Test Dialog");
    SetBorderStyle(bsDialog);
    SetClientSize(240, 120);
    edit = new TEdit(this);
    edit->SetBounds(8, 8, 220, 21);
    OKBtn = new TButton(this);
    OKBtn->SetBounds(8, 80, 70, 25);
    OKBtn->SetCaption("OK");
    // OK closes the dialog with mrOk unless OKBtnClick resets the result to mrNone because
    // KeepOpenOnOk is set.
    OKBtn->SetModalResult(mrOk);
    OKBtn->SetDefault(true);
    CancelBtn = new TButton(this);
    CancelBtn->SetBounds(84, 80, 70, 25);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetModalResult(mrCancel);
    CancelBtn->SetCancel(true);
    ChoiceBtn = new TButton(this);
    ChoiceBtn->SetBounds(160, 80, 70, 25);
    ChoiceBtn->SetCaption("Choice");
    od_open = new TOpenDialog(this);
    sd_save = new TSaveDialog(this);
    cd_color = new TColorDialog(this);

    OnShow = Bind(this, &TestDialog::FormShow);
    OKBtn->OnClick = Bind(this, &TestDialog::OKBtnClick);
    CancelBtn->OnClick = [this](TObject*) { Log.push_back("cancel"); };
    // Choice carries no modal result of its own, so a click on it closes the dialog only when
    // ChoiceResult holds one.
    ChoiceBtn->OnClick = [this](TObject*) {
        Log.push_back("choice");
        if (ChoiceResult)
            SetModalResult(*ChoiceResult);
    };
}

void TestDialog::FormShow(TObject*)
{
    // Logs the modal result as it is when OnShow runs, so a test can see whether a result was
    // already set before the form showed.
    Log.push_back("show(" + std::to_string(ModalResult()) + ")");
    if (!MessageOnShow.empty())
        Application.MessageBox(MessageOnShow, "Note", MB_OK);
    if (ShowAgainOnShow)
        ShowModal();
    // This comes last, after any message box or nested ShowModal has returned, so it decides the
    // result those leave behind.
    if (ResultOnShow)
        SetModalResult(*ResultOnShow);
}

void TestDialog::OKBtnClick(TObject*)
{
    Log.push_back("ok(" + std::to_string(ModalResult()) + ")");
    if (!MessageOnOk.empty())
        Application.MessageBox(MessageOnOk, "Error", MB_ICONEXCLAMATION);
    if (KeepOpenOnOk)
        SetModalResult(mrNone);
}

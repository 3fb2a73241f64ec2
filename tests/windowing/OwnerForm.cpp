/*
 * Builds a button and two edits: the button runs dialog modally and keeps each answer in Results,
 * while first's change copies its text into second, whose handler logs and parses it as an
 * integer.
 */
#include "OwnerForm.h"

#include "TestDialog.h"

using namespace Windowing;

OwnerForm::OwnerForm()
{
    SetCaption("Owner");
    SetOuterSize(400, 300);
    btn_open = new TButton(this);
    btn_open->SetCaption("Open...");
    first = new TEdit(this);
    second = new TEdit(this);

    // dialog stays null until something assigns it after construction, as ProgramTest::SetUp does,
    // so the button relies on that.
    btn_open->OnClick = [this](TObject*) { Results.push_back(dialog->ShowModal()); };
    first->OnChange = [this](TObject*) {
        Log.push_back("first begins");
        // Setting second's text runs second's OnChange right here, so its log entries fall between
        // "first begins" and "first ends".
        second->SetText(first->Text());
        Log.push_back("first ends");
    };
    // The text must be a number; the conversion error is the user's to see.
    second->OnChange = [this](TObject*) {
        Log.push_back("second " + second->Text());
        if (second->Text() == "boom")
            throw std::runtime_error("no boom here");
        Log.push_back("second has " + std::to_string(StrToInt(second->Text())));
    };
}

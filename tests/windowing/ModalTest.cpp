// The modal protocol: what closes a modal form, with which result, and in
// which order the handlers run.
#include "ProgramFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Windowing;
using Windowing::Testing::User;

namespace {

// One row of the modal table: setUp changes the dialog before it is opened, result is the only
// entry expected in Owner->Results, and log is the dialog's exact handler log.
struct ModalCase {
    const char* rule;
    std::function<void(TestDialog&)> setUp;
    // The person's actions in the dialog; none when it closes during OnShow.
    std::function<void(TestDialog&)> actions;
    TModalResult result;
    std::vector<std::string> log;
};

// Lets gtest show the rule as the parameter's name.
void PrintTo(const ModalCase& row, std::ostream* out)
{
    *out << row.rule;
}

// setUp for rows that use the dialog as it is built.
void Nothing(TestDialog&) {}

const ModalCase ModalCases[] = {
    {"OK closes with its modal result", Nothing, [](TestDialog& d) { User::Click(d.OKBtn); }, mrOk,
     {"show(0)", "ok(1)"}},
    {"a handler that sets 0 keeps the dialog open", [](TestDialog& d) { d.KeepOpenOnOk = true; },
     [](TestDialog& d) {
         // The OK handler keeps the dialog open, so Cancel is needed to close it, and the result
         // is mrCancel.
         User::Click(d.OKBtn);
         User::Click(d.CancelBtn);
     },
     mrCancel, {"show(0)", "ok(1)", "cancel"}},
    {"a button without a modal result closes with what its handler sets",
     [](TestDialog& d) { d.ChoiceResult = mrOk; }, [](TestDialog& d) { User::Click(d.ChoiceBtn); }, mrOk,
     {"show(0)", "choice"}},
    {"a button without a modal result whose handler sets none leaves it open", Nothing,
     [](TestDialog& d) {
         // The choice handler sets no result, so the dialog stays open until Cancel.
         User::Click(d.ChoiceBtn);
         User::Click(d.CancelBtn);
     },
     mrCancel, {"show(0)", "choice", "cancel"}},
    {"a modal result set in OnShow closes the dialog at once", [](TestDialog& d) { d.ResultOnShow = mrCancel; },
     nullptr, mrCancel, {"show(0)"}},
    {"the close box cancels without a button", Nothing, [](TestDialog& d) { User::CloseBox(&d); }, mrCancel,
     {"show(0)"}},
    {"Escape presses the cancel button", Nothing, [](TestDialog& d) { User::PressEscape(&d); }, mrCancel,
     {"show(0)", "cancel"}},
    {"Enter presses the default button", Nothing, [](TestDialog& d) { User::PressEnter(&d); }, mrOk,
     {"show(0)", "ok(1)"}},
    {"Escape without a cancel button does nothing", [](TestDialog& d) { d.CancelBtn->SetCancel(false); },
     [](TestDialog& d) {
         // Escape must do nothing here, so OK is what closes the dialog, with mrOk.
         User::PressEscape(&d);
         User::Click(d.OKBtn);
     },
     mrOk, {"show(0)", "ok(1)"}},
    {"Enter does nothing while the default button is disabled", [](TestDialog& d) { d.OKBtn->SetEnabled(false); },
     [](TestDialog& d) {
         // Enter is ignored while OK is disabled, and Cancel ends the show.
         User::PressEnter(&d);
         User::Click(d.CancelBtn);
     },
     mrCancel, {"show(0)", "cancel"}},
};

// ProgramTest provides the Owner and Dialog forms and the script that drives modal shows.
class ModalProtocol : public ProgramTest, public ::testing::WithParamInterface<ModalCase> {};

TEST_P(ModalProtocol, ClosesAsTheEditorsExpect)
{
    const ModalCase& row = GetParam();
    // setUp runs before the script is registered and before the dialog is opened.
    row.setUp(*Dialog);
    // A row with no actions expects the dialog to close during OnShow, before any user input.
    if (row.actions)
        script.ExpectModal(Dialog, [&] { row.actions(*Dialog); });
    else
        script.ExpectModalClosedOnShow(Dialog);
    // The click on the owner's button opens the dialog modally, and the scripted actions run
    // inside that show.
    User::Click(Owner->btn_open);
    EXPECT_EQ(Owner->Results, std::vector<TModalResult>{row.result});
    EXPECT_EQ(Dialog->Log, row.log);
    // After the show ends, no form is modal any longer.
    EXPECT_EQ(Application.ModalForm(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Dialog, ModalProtocol, ::testing::ValuesIn(ModalCases));

// Two shows are scripted in order: the first closes with OK, and the second closes with the close
// box.
TEST_F(ProgramTest, EveryShowStartsWithModalResultZeroAndKeepsTheControls)
{
    script.ExpectModal(Dialog, [] {
        User::Type(Dialog->edit, "kept");
        User::Click(Dialog->OKBtn);
    });
    script.ExpectModal(Dialog, [] { User::CloseBox(Dialog); });
    User::Click(Owner->btn_open);
    User::Click(Owner->btn_open);
    EXPECT_EQ(Owner->Results, (std::vector<TModalResult>{mrOk, mrCancel}));
    // Both shows log "show(0)", so each show starts with modal result 0.
    EXPECT_EQ(Dialog->Log, (std::vector<std::string>{"show(0)", "ok(1)", "show(0)"}));
    // The text typed in the first show is still there after the second show.
    EXPECT_EQ(Dialog->edit->Text(), "kept");
}

class MainForm : public Testing::ScriptedTest {};

// The main form opens as a dialog does.
TEST_F(MainForm, OpensWithTheTextOfItsFocusedEditSelected)
{
    // The dialog serves as the main form here, and the script given to ExpectRun drives it during
    // Application.Run.
    Application.CreateForm(Dialog);
    // The typed text replaces "offered", because the edit's text is selected when the form opens.
    Dialog->edit->SetText("offered");
    script.ExpectRun([] {
        User::Type(Dialog->edit, "typed");
        User::CloseBox(Dialog);
    });
    Application.Run();
    EXPECT_EQ(Dialog->edit->Text(), "typed");
}

TEST_F(ProgramTest, MessageBoxesComeInTheOrderTheProgramAsks)
{
    Dialog->MessageOnShow = "Loading";
    Dialog->MessageOnOk = "The name must be unique";
    Dialog->KeepOpenOnOk = true;
    // The two expected messages must come in this order: "Loading" during OnShow, then the error
    // from the OK handler, which keeps the dialog open.
    script.ExpectModal(Dialog, [] {
              User::Click(Dialog->OKBtn);
              User::Click(Dialog->CancelBtn);
          })
        .ExpectMessage("Loading", "Note", MB_OK)
        .ExpectMessage("The name must be unique", "Error", MB_ICONEXCLAMATION);
    User::Click(Owner->btn_open);
    EXPECT_EQ(Owner->Results, std::vector<TModalResult>{mrCancel});
}

TEST_F(ProgramTest, ShowingAModalFormAgainIsShownAsAnErrorAndEndsTheShow)
{
    // The dialog tries to show itself again from OnShow. The expected exception reports this and
    // ends the show.
    Dialog->ShowAgainOnShow = true;
    script.ExpectModalClosedOnShow(Dialog).ExpectException("The form \"Test Dialog\" is already shown modally");
    User::Click(Owner->btn_open);
    // The show ended with an exception and not a modal result, so the owner records nothing.
    EXPECT_TRUE(Owner->Results.empty());
    EXPECT_EQ(Application.ModalForm(), nullptr);
    // The owner takes input again once the failed show is over.
    EXPECT_TRUE(Application.AcceptsInput(*Owner));
}

}  // namespace

// The script host reports every interaction that does not go as scripted,
// and the user actions report what a person could not do.
#include "ProgramFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Windowing;
using Windowing::Testing::ScriptHost;
using Windowing::Testing::User;

namespace {

// One row of the table: the rule it checks, what the host is told to expect, what the program then
// does, the text that act must return, and the problems the host must report, in the order it
// reports them.
struct ScriptCase {
    // Printed as the row's name by PrintTo below.
    const char* rule;
    // Runs on a fresh host before act. NoScript leaves the host expecting nothing, so every
    // request that act makes counts as unexpected.
    std::function<void(ScriptHost&)> script;
    // What the program does; answers what it got back.
    std::function<std::string()> act;
    // Compared with the string act returns, so numeric results are turned into text with
    // std::to_string.
    std::string outcome;
    // Also holds the problems the host reports when it is destroyed, such as entries that were
    // never used; these come after the ones reported during act.
    std::vector<std::string> problems;
};

// gtest finds this through argument-dependent lookup and uses it to name each parameter in test
// output, instead of dumping the struct's bytes.
void PrintTo(const ScriptCase& row, std::ostream* out)
{
    *out << row.rule;
}

void NoScript(ScriptHost&) {}

std::string LastResult()
{
    // Gives "none" when the owner has recorded no result, so a case that records nothing still
    // yields a string to compare.
    return Owner->Results.empty() ? "none" : std::to_string(Owner->Results.back());
}

std::string OpenTheDialog()
{
    // Clicks the owner's open button as a person would; the script must answer any modal form this
    // click shows before the click returns.
    User::Click(Owner->btn_open);
    return LastResult();
}

const ScriptCase ScriptCases[] = {
    {"a message box that nobody expects is answered No", NoScript,
     [] { return std::to_string(Application.MessageBox("Sure?", "Delete", MB_YESNO)); }, "7",
     {"expected nothing more, but the program asked for the message box \"Sure?\" with the caption \"Delete\" and "
      "the flags 4"}},
    {"a message box with another text does not match, and the expected one is left over",
     [](ScriptHost& s) { s.ExpectMessage("Saved!", "Success", MB_OK); },
     [] { return std::to_string(Application.MessageBox("Saved", "Success", MB_OK)); }, "1",
     {"expected the message box \"Saved!\" with the caption \"Success\" and the flags 0, but the program asked for "
      "the message box \"Saved\" with the caption \"Success\" and the flags 0",
      "expected the message box \"Saved!\" with the caption \"Success\" and the flags 0, which never happened"}},
    {"an answer must fit the buttons", [](ScriptHost& s) { s.ExpectMessage("Replace?", "Exists", MB_YESNO, IDOK); },
     [] { return std::to_string(Application.MessageBox("Replace?", "Exists", MB_YESNO)); }, "1",
     {"the answer 1 does not fit the message box \"Replace?\" with the caption \"Exists\" and the flags 4"}},
    {"a form still open after its actions is closed with Cancel",
     [](ScriptHost& s) { s.ExpectModal(Dialog, [] {}); }, OpenTheDialog, "2",
     {"the form \"Test Dialog\" is still open after its scripted actions; it is closed with Cancel"}},
    {"a form expected to close during OnShow that stays open is closed with Cancel",
     [](ScriptHost& s) { s.ExpectModalClosedOnShow(Dialog); }, OpenTheDialog, "2",
     {"the form \"Test Dialog\" stayed open after its OnShow; it is closed with Cancel"}},
    {"a form that closes during OnShow cannot run its scripted actions",
     [](ScriptHost& s) {
         // With ResultOnShow set, FormShow sets the modal result and the dialog closes during its
         // OnShow, so the scripted OK click never gets to run.
         Dialog->ResultOnShow = mrOk;
         s.ExpectModal(Dialog, [] { User::Click(Dialog->OKBtn); });
     },
     OpenTheDialog, "1",
     {"the form \"Test Dialog\" closed during its OnShow, before its scripted actions could run"}},
    {"a modal form that nobody expects is closed with Cancel", NoScript, OpenTheDialog, "2",
     {"expected nothing more, but the program asked for a modal show of the form \"Test Dialog\""}},
    {"the main form takes no input while a dialog is modal",
     [](ScriptHost& s) {
         s.ExpectModal(Dialog, [] {
             // The owner form is refused while the dialog is modal, and that is reported; the
             // Cancel click after it still closes the dialog, which gives the outcome 2.
             User::Click(Owner->btn_open);
             User::Click(Dialog->CancelBtn);
         });
     },
     OpenTheDialog, "2",
     {"cannot act on the button \"Open...\": the form \"Owner\" is not the one taking input"}},
    {"a dialog that is not shown takes no input", NoScript,
     [] {
         // The dialog was never shown, so the click is refused and no handler writes to Log; the
         // size 0 shows this.
         User::Click(Dialog->OKBtn);
         return std::to_string(Dialog->Log.size());
     },
     "0", {"cannot act on the button \"OK\": the form \"Test Dialog\" is not the one taking input"}},
    {"a closed dialog takes no input",
     [](ScriptHost& s) {
         s.ExpectModal(Dialog, [] {
             // OK closes the dialog with its result, so the Cancel click after it lands on a
             // closed form and is reported, and the outcome stays 1.
             User::Click(Dialog->OKBtn);
             User::Click(Dialog->CancelBtn);
         });
     },
     OpenTheDialog, "1", {"cannot act on the button \"Cancel\": the form \"Test Dialog\" is not the one taking input"}},
    {"a disabled control takes no input", NoScript,
     [] {
         // A disabled edit refuses the typed text, so Text stays empty.
         Owner->first->SetEnabled(false);
         User::Type(Owner->first, "1");
         return Owner->first->Text();
     },
     "", {"cannot act on an edit: it is disabled"}},
    {"a hidden control takes no input", NoScript,
     [] {
         Owner->first->SetVisible(false);
         User::Type(Owner->first, "1");
         return Owner->first->Text();
     },
     "", {"cannot act on an edit: it is not visible"}},
    {"an open dialog for existing files refuses a path that is no file",
     [](ScriptHost& s) {
         // ofFileMustExist makes the dialog check the scripted path; because the path names no
         // existing file, Execute returns 0 as if the dialog were cancelled.
         Dialog->od_open->SetOptions(ofFileMustExist);
         s.ExpectFile(Dialog->od_open, "/nonexistent/a.ymb");
     },
     [] { return std::to_string(Dialog->od_open->Execute()); }, "0",
     {"the open dialog with the filter \"\" accepts only existing files, but \"/nonexistent/a.ymb\" is none"}},
    {"a file dialog that nobody expects is cancelled", NoScript,
     [] { return std::to_string(Dialog->sd_save->Execute()); }, "0",
     {"expected nothing more, but the program asked for the save dialog with the filter \"\""}},
    {"another dialog than the expected one is cancelled",
     [](ScriptHost& s) { s.ExpectFile(Dialog->sd_save, "/tmp/a.ymb"); },
     [] { return std::to_string(Dialog->od_open->Execute()); }, "0",
     {"expected the save dialog with the filter \"\", but the program asked for the open dialog with the filter "
      "\"\"",
      "expected the save dialog with the filter \"\", which never happened"}},
    {"a save dialog for existing folders refuses a path in a missing folder",
     [](ScriptHost& s) {
         // ofPathMustExist checks only the folder part, which is why the reported problem names
         // "/nonexistent" and not the whole path.
         Dialog->sd_save->SetOptions(ofPathMustExist);
         s.ExpectFile(Dialog->sd_save, "/nonexistent/a.ymb");
     },
     [] { return std::to_string(Dialog->sd_save->Execute()); }, "0",
     {"the save dialog with the filter \"\" accepts only existing folders, but \"/nonexistent\" is none"}},
    {"a colour dialog that offers another colour than expected is cancelled",
     [](ScriptHost& s) {
         Dialog->cd_color->SetColor(clRed);
         // The dialog starts on clRed, but the script expects it to offer clWhite. The mismatch
         // cancels the dialog, so Execute gives 0 and the dialog keeps its starting colour.
         s.ExpectColor(Dialog->cd_color, clYellow).Offering(clWhite);
     },
     [] { return std::to_string(Dialog->cd_color->Execute()) + "," + std::to_string(Dialog->cd_color->Color()); },
     "0,255", {"expected the colour dialog offering #FFFFFF, but it offered #FF0000"}},
    {"an entry that is never used is reported", [](ScriptHost& s) { s.ExpectColor(Dialog->cd_color, clRed); },
     [] { return std::string(); }, "", {"expected the colour dialog, which never happened"}},
};

// Joins the program fixture with gtest's parameter interface, so each row runs against the
// fixture's forms.
class ScriptProblems : public ProgramTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(ScriptProblems, AreReported)
{
    const ScriptCase& row = GetParam();
    std::vector<std::string> problems;
    std::string outcome;
    {
        // The host hands each problem to this callback instead of failing the test, so the
        // problems can be compared as a list. The inner block destroys the host before the checks,
        // and that is when it reports entries left unused.
        ScriptHost collecting([&](const std::string& problem) { problems.push_back(problem); });
        row.script(collecting);
        // Runs after the script so the host already holds its expectations when the program acts.
        outcome = row.act();
    }
    EXPECT_EQ(outcome, row.outcome);
    EXPECT_EQ(problems, row.problems);
}

// ValuesIn runs AreReported once per row of ScriptCases.
INSTANTIATE_TEST_SUITE_P(Script, ScriptProblems, ::testing::ValuesIn(ScriptCases));

TEST_F(ProgramTest, TheMainLoopRunsItsScriptedActions)
{
    // The scripted action runs inside Application.Run; closing the owner form through its close
    // box ends the loop, so Run returns and Terminated is true.
    script.ExpectRun([] { User::CloseBox(Owner); });
    Application.Run();
    EXPECT_TRUE(Application.Terminated());
}

}  // namespace

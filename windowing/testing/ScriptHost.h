#pragma once

#include "windowing/THost.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Windowing {
class TColorDialog;
class TFileDialog;
class TForm;
}  // namespace Windowing

namespace Windowing::Testing {

// The host of tests. It answers every wait for a person from a script of
// expected interactions, in the order in which the program asks for them,
// and never blocks. An interaction that does not match the next entry is a
// problem and is answered as cancelled (a form closes with mrCancel, a
// question with IDNO); so is an entry that is never used.
class ScriptHost : public THost {
public:
    using ProblemSink = std::function<void(const std::string& problem)>;
    // Problems become failures of the running test.
    static void ReportTestFailure(const std::string& problem);

    // Installs itself as the application's host until it is destroyed.
    explicit ScriptHost(ProblemSink sink = ReportTestFailure);
    ~ScriptHost() override;
    ScriptHost(const ScriptHost&) = delete;
    ScriptHost& operator=(const ScriptHost&) = delete;

    // The form is shown modally; after its OnShow the actions run (the
    // person's actions in it), and they must close it.
    ScriptHost& ExpectModal(TForm* form, std::function<void()> actions);
    // The form is shown modally and closes during its OnShow.
    ScriptHost& ExpectModalClosedOnShow(TForm* form);
    // A message box with exactly this text, caption and flags, answered
    // with `answer` (IDYES or IDNO for MB_YESNO).
    ScriptHost& ExpectMessage(const std::string& text, const std::string& caption, int flags, int answer = IDOK);
    // The message box of TApplication::ShowException.
    ScriptHost& ExpectException(const std::string& text);
    // The file dialog returns `path`. An open dialog that accepts only
    // existing files fails the test when the path is no file, neither as
    // given nor with the default extension.
    ScriptHost& ExpectFile(TFileDialog* dialog, const std::string& path);
    ScriptHost& ExpectFileCancel(TFileDialog* dialog);
    ScriptHost& ExpectColor(TColorDialog* dialog, TColor chosen);
    ScriptHost& ExpectColorCancel(TColorDialog* dialog);
    // The colour dialog of the entry added last must open with `offered`;
    // when it offers another colour, that is a problem and it is cancelled.
    ScriptHost& Offering(TColor offered);
    // TApplication::Run runs the actions and returns.
    ScriptHost& ExpectRun(std::function<void()> actions);

    // Reports every expected interaction that has not happened, and forgets it.
    void Finish();
    // Reports a problem to the active script host (for the user actions).
    static void Report(const std::string& problem);

    void Run(TForm& mainForm) override;
    void Quit() override {}
    void BeginModal(TForm& form) override;
    void RunModal(TForm& form) override;
    void EndModal(TForm&) override {}
    void FinishModal(TForm& form) override;
    int MessageBox(const std::string& text, const std::string& caption, int flags) override;
    std::optional<std::string> ExecuteFileDialog(const TFileDialog& dialog, const std::string& offered) override;
    std::optional<TColor> ExecuteColorDialog(const TColorDialog& dialog) override;

private:
    enum class Kind { Modal, ModalClosedOnShow, Message, File, Color, Run };
    struct Entry {
        Kind kind;
        const void* target = nullptr;  // the form or dialog
        std::function<void()> actions{};
        std::string text{};
        std::string caption{};
        int flags = 0;
        int answer = IDOK;
        std::optional<std::string> path{};
        std::optional<TColor> color{};
        std::optional<TColor> offered{};
        std::string description{};
    };
    struct OpenForm {
        TForm* form;
        std::optional<Entry> entry;
        bool ran = false;
    };

    ScriptHost& Add(Entry entry);
    // Takes the next entry when `matches` it; otherwise reports that `got` came instead.
    std::optional<Entry> Take(const std::function<bool(const Entry&)>& matches, const std::string& got);
    void RunActions(const std::function<void()>& actions, const std::string& context);
    // Made when the entry is added, while its form or dialog surely exists.
    static std::string Describe(const Entry& entry);

    ProblemSink m_Sink;
    std::deque<Entry> m_Entries;
    std::vector<OpenForm> m_OpenForms;
    THost* m_PreviousHost;
    ScriptHost* m_PreviousActive;
};

}  // namespace Windowing::Testing

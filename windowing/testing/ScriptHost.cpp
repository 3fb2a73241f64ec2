/*
 * Stands in as the Application's host during a test, so that each wait for a person is answered
 * from a script instead of a screen. The Expect methods queue entries in order, each with its
 * description made when it is added; every host call (Run, the three modal steps, MessageBox, the
 * file and colour dialogs) takes the front entry through Take or reports the mismatch to the sink.
 * Hosts nest: the constructor installs this one and remembers the previous host and ActiveHost,
 * and the destructor reports unused entries before putting both back. Modal forms are tracked on a
 * stack of OpenForm from BeginModal to FinishModal.
 */
#include "windowing/testing/ScriptHost.h"

#include "windowing/FileDialogRules.h"
#include "windowing/TApplication.h"
#include "windowing/TColorDialog.h"
#include "windowing/TFileDialog.h"
#include "windowing/TForm.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace Windowing::Testing {

namespace {

// The innermost live host; the static Report sends to its sink, or straight to a gtest failure
// when none lives.
ScriptHost* ActiveHost = nullptr;

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string FormName(const TForm* form)
{
    return "the form " + Quoted(form ? form->Caption() : "?");
}

std::string DialogName(const TFileDialog* dialog)
{
    return std::string(dialog->IsSaveDialog() ? "the save dialog" : "the open dialog") + " with the filter " +
           Quoted(dialog->Filter());
}

std::string ColorName(TColor color)
{
    // "#RRGGBB" is seven characters plus the terminator; clRed gives "#FF0000".
    char name[8];
    std::snprintf(name, sizeof name, "#%02X%02X%02X", RedOf(color), GreenOf(color), BlueOf(color));
    return name;
}

std::string MessageName(const std::string& text, const std::string& caption, int flags)
{
    // Flags print as their sum, e.g. MB_YESNO | MB_ICONEXCLAMATION as 52.
    return "the message box " + Quoted(text) + " with the caption " + Quoted(caption) + " and the flags " +
           std::to_string(flags);
}

}  // namespace

void ScriptHost::ReportTestFailure(const std::string& problem)
{
    ADD_FAILURE() << problem;
}

ScriptHost::ScriptHost(ProblemSink sink)
    : m_Sink(std::move(sink)), m_PreviousHost(Application.SetHost(this)), m_PreviousActive(ActiveHost)
{
    ActiveHost = this;
}

ScriptHost::~ScriptHost()
{
    // Unused entries are reported while this host and its sink are still in place.
    Finish();
    Application.SetHost(m_PreviousHost);
    ActiveHost = m_PreviousActive;
}

void ScriptHost::Report(const std::string& problem)
{
    if (ActiveHost)
        ActiveHost->m_Sink(problem);
    else
        ReportTestFailure(problem);
}

ScriptHost& ScriptHost::Add(Entry entry)
{
    entry.description = Describe(entry);
    m_Entries.push_back(std::move(entry));
    return *this;
}

ScriptHost& ScriptHost::ExpectModal(TForm* form, std::function<void()> actions)
{
    return Add({.kind = Kind::Modal, .target = form, .actions = std::move(actions)});
}

ScriptHost& ScriptHost::ExpectModalClosedOnShow(TForm* form)
{
    return Add({.kind = Kind::ModalClosedOnShow, .target = form});
}

ScriptHost& ScriptHost::ExpectMessage(const std::string& text, const std::string& caption, int flags, int answer)
{
    // The answer must be IDYES or IDNO exactly when the buttons are yes/no: flags 20 mask to 4, so
    // an answer of IDOK is reported; the entry is still queued.
    const bool yesNo = (flags & MB_BUTTONMASK) == MB_YESNO;
    if (yesNo != (answer == IDYES || answer == IDNO))
        m_Sink("the answer " + std::to_string(answer) + " does not fit " + MessageName(text, caption, flags));
    return Add({.kind = Kind::Message, .text = text, .caption = caption, .flags = flags, .answer = answer});
}

ScriptHost& ScriptHost::ExpectException(const std::string& text)
{
    // The caption is the title at the time of this call.
    return ExpectMessage(text, Application.Title(), MB_ICONSTOP);
}

ScriptHost& ScriptHost::ExpectFile(TFileDialog* dialog, const std::string& path)
{
    return Add({.kind = Kind::File, .target = dialog, .path = path});
}

ScriptHost& ScriptHost::ExpectFileCancel(TFileDialog* dialog)
{
    // An entry without a path stands for a cancel; ExecuteFileDialog then returns nothing.
    return Add({.kind = Kind::File, .target = dialog});
}

ScriptHost& ScriptHost::ExpectColor(TColorDialog* dialog, TColor chosen)
{
    return Add({.kind = Kind::Color, .target = dialog, .color = chosen});
}

ScriptHost& ScriptHost::ExpectColorCancel(TColorDialog* dialog)
{
    return Add({.kind = Kind::Color, .target = dialog});
}

ScriptHost& ScriptHost::Offering(TColor offered)
{
    // Only the entry just added can take an offered colour.
    if (m_Entries.empty() || m_Entries.back().kind != Kind::Color) {
        m_Sink("Offering follows no colour dialog entry");
        return *this;
    }
    m_Entries.back().offered = offered;
    m_Entries.back().description = Describe(m_Entries.back());
    return *this;
}

ScriptHost& ScriptHost::ExpectRun(std::function<void()> actions)
{
    return Add({.kind = Kind::Run, .actions = std::move(actions)});
}

void ScriptHost::Finish()
{
    for (const Entry& entry : m_Entries)
        m_Sink("expected " + entry.description + ", which never happened");
    // Cleared so that the destructor's own call reports nothing twice.
    m_Entries.clear();
}

std::optional<ScriptHost::Entry> ScriptHost::Take(const std::function<bool(const Entry&)>& matches,
                                                  const std::string& got)
{
    // Only the front entry may match; on a mismatch it stays queued, to match later or be reported
    // at Finish.
    if (!m_Entries.empty() && matches(m_Entries.front())) {
        Entry entry = std::move(m_Entries.front());
        m_Entries.pop_front();
        return entry;
    }
    const std::string expected = m_Entries.empty() ? "nothing more" : m_Entries.front().description;
    m_Sink("expected " + expected + ", but the program asked for " + got);
    return std::nullopt;
}

void ScriptHost::RunActions(const std::function<void()>& actions, const std::string& context)
{
    // An entry queued without actions runs nothing.
    if (!actions)
        return;
    try {
        actions();
    } catch (const std::exception& error) {
        m_Sink("the scripted actions for " + context + " threw: " + error.what());
    }
}

void ScriptHost::Run(TForm&)
{
    const std::optional<Entry> entry = Take([](const Entry& e) { return e.kind == Kind::Run; }, "the main loop");
    if (entry)
        RunActions(entry->actions, "the main loop");
}

void ScriptHost::BeginModal(TForm& form)
{
    auto isShowOfForm = [&form](const Entry& e) {
        return (e.kind == Kind::Modal || e.kind == Kind::ModalClosedOnShow) && e.target == &form;
    };
    // Pushed even when nothing matched, so FinishModal pops in step with nested shows.
    m_OpenForms.push_back({&form, Take(isShowOfForm, "a modal show of " + FormName(&form))});
}

void ScriptHost::RunModal(TForm& form)
{
    OpenForm& open = m_OpenForms.back();
    open.ran = true;
    // An unscripted show is closed with Cancel so that the test cannot wait forever.
    if (!open.entry) {
        form.SetModalResult(mrCancel);
        return;
    }
    // Reaching here means OnShow set no result, unlike what the entry expects.
    if (open.entry->kind == Kind::ModalClosedOnShow) {
        m_Sink(FormName(&form) + " stayed open after its OnShow; it is closed with Cancel");
        form.SetModalResult(mrCancel);
        return;
    }
    // The actions may show nested modal forms that push onto m_OpenForms, so they are copied out
    // and `open` is not used afterwards.
    const std::function<void()> actions = open.entry->actions;
    RunActions(actions, FormName(&form));
    if (form.ModalResult() == mrNone) {
        m_Sink(FormName(&form) + " is still open after its scripted actions; it is closed with Cancel");
        form.SetModalResult(mrCancel);
    }
}

void ScriptHost::FinishModal(TForm& form)
{
    // Only the innermost open form is finished; any other form's finish is ignored.
    if (m_OpenForms.empty() || m_OpenForms.back().form != &form)
        return;
    const OpenForm open = m_OpenForms.back();
    m_OpenForms.pop_back();
    // A Modal entry whose RunModal never ran means OnShow set a result and the form closed before
    // waiting.
    if (open.entry && open.entry->kind == Kind::Modal && !open.ran)
        m_Sink(FormName(&form) + " closed during its OnShow, before its scripted actions could run");
}

int ScriptHost::MessageBox(const std::string& text, const std::string& caption, int flags)
{
    auto isThisMessage = [&](const Entry& e) {
        return e.kind == Kind::Message && e.text == text && e.caption == caption && e.flags == flags;
    };
    if (const std::optional<Entry> entry = Take(isThisMessage, MessageName(text, caption, flags)))
        return entry->answer;
    // An unscripted message gets IDNO for yes/no buttons and IDOK otherwise.
    return (flags & MB_BUTTONMASK) == MB_YESNO ? IDNO : IDOK;
}

std::optional<std::string> ScriptHost::ExecuteFileDialog(const TFileDialog& dialog, const std::string&)
{
    auto isThisDialog = [&](const Entry& e) { return e.kind == Kind::File && e.target == &dialog; };
    const std::optional<Entry> entry = Take(isThisDialog, DialogName(&dialog));
    if (!entry || !entry->path)
        return std::nullopt;
    // A person could pick only an existing file: the path, with the dialog's default extension
    // through FileToOpen, must pass NamesFile.
    if (dialog.HasOption(ofFileMustExist) && !NamesFile(FileToOpen(*entry->path, dialog.DefaultExt()))) {
        m_Sink(DialogName(&dialog) + " accepts only existing files, but " + Quoted(*entry->path) + " is none");
        return std::nullopt;
    }
    // A bare file name has an empty folder and skips this check; the error_code form of
    // is_directory counts a failure as no folder rather than throwing.
    const std::filesystem::path folder = std::filesystem::path(*entry->path).parent_path();
    std::error_code error;
    if (dialog.HasOption(ofPathMustExist) && !folder.empty() && !std::filesystem::is_directory(folder, error)) {
        m_Sink(DialogName(&dialog) + " accepts only existing folders, but " + Quoted(folder.string()) + " is none");
        return std::nullopt;
    }
    return entry->path;
}

std::optional<TColor> ScriptHost::ExecuteColorDialog(const TColorDialog& dialog)
{
    auto isThisDialog = [&](const Entry& e) { return e.kind == Kind::Color && e.target == &dialog; };
    const std::optional<Entry> entry = Take(isThisDialog, "the colour dialog offering " + ColorName(dialog.Color()));
    if (!entry)
        return std::nullopt;
    // The offered colour is checked only when Offering gave one.
    if (entry->offered && *entry->offered != dialog.Color()) {
        m_Sink("expected " + entry->description + ", but it offered " + ColorName(dialog.Color()));
        return std::nullopt;
    }
    // Empty for a cancel entry, which the caller sees as a cancelled dialog.
    return entry->color;
}

std::string ScriptHost::Describe(const Entry& entry)
{
    switch (entry.kind) {
    case Kind::Modal:
        return "a modal show of " + FormName(static_cast<const TForm*>(entry.target));
    case Kind::ModalClosedOnShow:
        return "a modal show of " + FormName(static_cast<const TForm*>(entry.target)) + " that closes during OnShow";
    case Kind::Message:
        return MessageName(entry.text, entry.caption, entry.flags);
    case Kind::File:
        return DialogName(static_cast<const TFileDialog*>(entry.target));
    case Kind::Color:
        return entry.offered ? "the colour dialog offering " + ColorName(*entry.offered) : "the colour dialog";
    case Kind::Run:
        return "the main loop";
    }
    // Reached only for a kind outside the enumerators.
    return "?";
}

}  // namespace Windowing::Testing

/*
 * Holds the state shared by the whole program. It starts Qt, owns the forms in the order they were
 * created, keeps the stack of modal forms, and routes windowing calls to a host. Initialize must
 * come first. It refuses to start without a display, sets the style, the font and the C numeric
 * locale, and creates the Qt host. Host returns that host unless SetHost has put another in its
 * place. Dispatch runs handlers and shows what they throw. Finalize deletes the forms, newest
 * first, before the host and QApplication.
 */
#include "windowing/TApplication.h"

#include "windowing/Exception.h"
#include "windowing/QtHost.h"
#include "windowing/TForm.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Windowing {

// The one application object that the rest of the layer reaches by name.
TApplication Application;

namespace {

// The forms' pixel layout was made for a narrow 8-point font; DejaVu Sans
// Condensed at 10 pixels measures the same, so captions fit their controls.
constexpr const char* FormFontFamily = "DejaVu Sans Condensed";
constexpr int FormFontPixels = 10;

std::string BaseName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Set by Initialize so that NoDisplay can name the program before QApplication exists.
std::string StartingProgram;

// Says in one line that there is no display to show windows on, and ends.
[[noreturn]] void NoDisplay()
{
    std::fprintf(stderr,
                 "%s: no display to show its windows on; run it in a desktop session, or under a virtual "
                 "display: xvfb-run %s\n",
                 BaseName(StartingProgram).c_str(), StartingProgram.c_str());
    std::fflush(stderr);
    // _Exit ends the program without running atexit handlers or static destructors.
    std::_Exit(EXIT_FAILURE);
}

bool NoDisplayNamed()
{
    // Qt is left to try only when a platform or a display is named. For example,
    // QT_QPA_PLATFORM=offscreen needs no display.
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// While Qt starts, its platform messages wait: when it cannot reach the
// display, it ends the program with a fatal message (and the advice to
// reinstall); that becomes NoDisplay's one line instead.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<HeldMessage> HeldMessages;
QtMessageHandler QtsOwnHandler = nullptr;

void HoldPlatformMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Any fatal message while Qt starts is reported as a missing display.
    if (type == QtFatalMsg)
        NoDisplay();
    const std::string category = context.category ? context.category : "";
    // Only qt.qpa messages are held; all others pass at once to the handler that was installed
    // before.
    if (category.starts_with("qt.qpa"))
        HeldMessages.push_back({type, category, text});
    else if (QtsOwnHandler)
        QtsOwnHandler(type, context, text);
}

std::unique_ptr<QApplication> StartQt(int& argc, char** argv)
{
    if (NoDisplayNamed())
        NoDisplay();
    // The holding handler stays installed only for the QApplication constructor; the previous
    // handler returns right after it.
    QtsOwnHandler = qInstallMessageHandler(HoldPlatformMessages);
    auto qt = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(QtsOwnHandler);
    for (const HeldMessage& held : HeldMessages) {
        // Held messages are passed on with their category only; file, line and function are not
        // kept.
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
        if (QtsOwnHandler)
            QtsOwnHandler(held.type, context, held.text);
    }
    HeldMessages.clear();
    return qt;
}

}  // namespace

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

void TApplication::Initialize(int argc, char** argv)
{
    // A second call does nothing while QApplication exists.
    if (m_Qt)
        return;
    m_ProgramName = argc > 0 && argv && argv[0] ? argv[0] : "program";
    m_Title = BaseName(m_ProgramName);
    // Qt receives only the program name, so command-line arguments never reach it. The pointer
    // refers to m_ProgramName's characters, which must not change while Qt lives.
    m_QtArgv = {m_ProgramName.data(), nullptr};
    StartingProgram = m_ProgramName;
#ifdef __GLIBC__
    // A list or tree of 100,000 items frees and makes as many small blocks at
    // once; glibc's fast bins would then sort through them on every new one.
    mallopt(M_MXFAST, 0);
#endif
    m_Qt = StartQt(m_QtArgc, m_QtArgv.data());
    // QApplication takes the environment's locale; numbers must not.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QFont font(FormFontFamily);
    font.setPixelSize(FormFontPixels);
    QApplication::setFont(font);
    // Closing windows never ends the loop; only Terminate does.
    QApplication::setQuitOnLastWindowClosed(false);
    m_QtHost = std::make_unique<QtHost>();
}

void TApplication::Run()
{
    // Without a main form, or after Terminate, there is nothing to run.
    if (!m_MainForm || m_Terminated)
        return;
    m_MainForm->FocusOnOpening();
    Host().Run(*m_MainForm);
}

void TApplication::Finalize()
{
    // Forms go before the host and QApplication, since their widgets belong to Qt.
    DestroyForms();
    m_QtHost.reset();
    m_Qt.reset();
}

void TApplication::DestroyForms()
{
    // Forms are deleted in reverse order of creation. Each clearInstance runs only after its form
    // is gone.
    while (!m_Forms.empty()) {
        CreatedForm newest = m_Forms.back();
        m_Forms.pop_back();
        delete newest.form;
        newest.clearInstance();
    }
    m_MainForm = nullptr;
    // Both reset so that a later Initialize and Run start afresh.
    m_Terminated = false;
}

void TApplication::AddForm(TForm* form, std::function<void()> clearInstance)
{
    m_Forms.push_back({form, std::move(clearInstance)});
    // The first form added becomes the main form.
    if (!m_MainForm)
        m_MainForm = form;
}

void TApplication::Terminate()
{
    // The flag is set before Quit, so RunModal's loop sees it once exec returns and does not spin
    // again.
    m_Terminated = true;
    Host().Quit();
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags)
{
    return Host().MessageBox(text, caption, flags);
}

void TApplication::ShowException(const std::exception& error)
{
    MessageBox(error.what(), m_Title, MB_ICONSTOP);
}

THost& TApplication::Host() const
{
    // A host given by SetHost takes precedence; passing nullptr falls back to the Qt host.
    if (m_Host)
        return *m_Host;
    if (!m_QtHost)
        throw EInvalidOperation("The application is not initialized");
    return *m_QtHost;
}

THost* TApplication::SetHost(THost* host)
{
    // The previous host is returned so that the caller can put it back.
    THost* previous = m_Host;
    m_Host = host;
    return previous;
}

void TApplication::Dispatch(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(Exception("An unknown error occurred"));
    }
    // This runs even after a handler threw, so a modal form given a result ends its loop.
    if (TForm* modal = ModalForm(); modal && modal->ModalResult() != mrNone)
        Host().EndModal(*modal);
}

TForm* TApplication::ModalForm() const
{
    return m_ModalForms.empty() ? nullptr : m_ModalForms.back();
}

bool TApplication::IsModal(const TForm& form) const
{
    return std::find(m_ModalForms.begin(), m_ModalForms.end(), &form) != m_ModalForms.end();
}

bool TApplication::AcceptsInput(const TForm& form) const
{
    if (m_ModalForms.empty())
        return &form == m_MainForm;
    // With modal forms open, only the topmost accepts input, and only until it has a result.
    return &form == m_ModalForms.back() && form.ModalResult() == mrNone;
}

QWidget* TApplication::DialogParent() const
{
    // The newest visible modal form is preferred, then the visible main form. nullptr leaves the
    // dialog without a parent.
    for (auto modal = m_ModalForms.rbegin(); modal != m_ModalForms.rend(); ++modal) {
        if ((*modal)->Widget()->isVisible())
            return (*modal)->Widget();
    }
    if (m_MainForm && m_MainForm->Widget()->isVisible())
        return m_MainForm->Widget();
    return nullptr;
}

void TApplication::PushModal(TForm& form)
{
    // The host is told before the form joins the stack.
    Host().BeginModal(form);
    m_ModalForms.push_back(&form);
}

void TApplication::PopModal(TForm& form)
{
    // The form is removed wherever it sits in the stack, not only from the top.
    std::erase(m_ModalForms, &form);
    Host().FinishModal(form);
}

}  // namespace Windowing

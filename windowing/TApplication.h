#pragma once

#include "windowing/Types.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QApplication;
class QWidget;

namespace Windowing {

class TForm;
class THost;
class QtHost;

// The application object: the Qt application, the program's forms, the
// modal forms being shown, and the gate through which every user event runs.
class TApplication {
public:
    TApplication();
    ~TApplication();

    // Starts Qt (command-line arguments are not passed on), puts LC_NUMERIC
    // back to "C" and sets the 8-point sans font of the forms. Without a
    // display to show windows on, it says so in one line on stderr and ends
    // the program with EXIT_FAILURE.
    void Initialize(int argc, char** argv);
    // Creates a form into its global instance; the first one is the main form.
    template <class T>
    void CreateForm(T*& form)
    {
        T* created = new T();
        form = created;
        AddForm(created, [&form] { form = nullptr; });
    }
    // Shows the main form and runs until it closes.
    void Run();
    // Destroys the forms and then Qt; call once before the program ends.
    void Finalize();
    // Destroys every form made by CreateForm, newest first, and clears their
    // global instances and Terminated: a fresh start for the next test.
    void DestroyForms();

    void Terminate();
    bool Terminated() const { return m_Terminated; }
    TForm* MainForm() const { return m_MainForm; }
    const std::string& Title() const { return m_Title; }
    void SetTitle(const std::string& title) { m_Title = title; }

    // flags: MB_OK, MB_YESNO, plus MB_ICONSTOP or MB_ICONEXCLAMATION;
    // answers IDOK, IDYES or IDNO.
    int MessageBox(const std::string& text, const std::string& caption, int flags);
    // A message box with the exception's text, the title and a stop icon.
    void ShowException(const std::exception& error);

    // The host that every wait for a person goes through. SetHost returns
    // the previous one; nullptr means the Qt host.
    THost& Host() const;
    THost* SetHost(THost* host);

    // Runs a handler for a user event: an exception it throws is shown and
    // the program goes on; afterwards a modal form whose modal result is no
    // longer 0 closes.
    void Dispatch(const std::function<void()>& handler);
    // The innermost form being shown modally, or nullptr.
    TForm* ModalForm() const;
    bool IsModal(const TForm& form) const;
    // Whether a person can act on the form now: the innermost open modal
    // form, or the main form while no form is modal.
    bool AcceptsInput(const TForm& form) const;
    // The window that message boxes and file dialogs appear above.
    QWidget* DialogParent() const;

private:
    friend class TForm;
    void AddForm(TForm* form, std::function<void()> clearInstance);
    void PushModal(TForm& form);
    void PopModal(TForm& form);

    struct CreatedForm {
        TForm* form;
        std::function<void()> clearInstance;
    };

    int m_QtArgc = 1;
    std::string m_ProgramName;
    std::vector<char*> m_QtArgv;
    std::unique_ptr<QApplication> m_Qt;
    std::unique_ptr<QtHost> m_QtHost;
    THost* m_Host = nullptr;
    std::vector<CreatedForm> m_Forms;
    std::vector<TForm*> m_ModalForms;
    TForm* m_MainForm = nullptr;
    std::string m_Title;
    bool m_Terminated = false;
};

extern TApplication Application;

}  // namespace Windowing

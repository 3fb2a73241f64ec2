#pragma once

#include "windowing/Types.h"

#include <optional>
#include <string>

namespace Windowing {

class TForm;
class TFileDialog;
class TColorDialog;

// Everything that waits for a person goes through the host: the main loop,
// modal forms, message boxes and the common dialogs. QtHost shows real
// windows; tests install Testing::ScriptHost, which never blocks.
class THost {
public:
    virtual ~THost() = default;

    // Shows the main form and runs until Quit.
    virtual void Run(TForm& mainForm) = 0;
    virtual void Quit() = 0;

    // A modal show: BeginModal before the form's OnShow; RunModal, only when
    // OnShow left the modal result at 0, returns once it is no longer 0;
    // EndModal tells a running RunModal that it is; FinishModal ends the show.
    virtual void BeginModal(TForm& form) = 0;
    virtual void RunModal(TForm& form) = 0;
    virtual void EndModal(TForm& form) = 0;
    virtual void FinishModal(TForm& form) = 0;

    // Answers IDOK, IDYES or IDNO.
    virtual int MessageBox(const std::string& text, const std::string& caption, int flags) = 0;
    // The chosen path, or nothing when cancelled. The dialog opens on
    // `offered`, a path of the file system (empty: none).
    virtual std::optional<std::string> ExecuteFileDialog(const TFileDialog& dialog, const std::string& offered) = 0;
    // The chosen colour, or nothing when cancelled.
    virtual std::optional<TColor> ExecuteColorDialog(const TColorDialog& dialog) = 0;
};

}  // namespace Windowing

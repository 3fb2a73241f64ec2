/*
 * Runs the host's file dialog in a loop until the person cancels or picks a path whose name the
 * program's text can hold, then keeps that name in m_FileName.
 */
#include "windowing/TFileDialog.h"

#include "basic/FileSystem.h"

#include "windowing/FileDialogRules.h"
#include "windowing/TApplication.h"
#include "windowing/THost.h"

namespace Windowing {

bool TFileDialog::Execute()
{
    // The kept name is turned into a file-system path for the dialog to open on.
    std::string offered = Basic::FileSystemName(m_FileName);
    for (;;) {
        const std::optional<std::string> chosen = Application.Host().ExecuteFileDialog(*this, offered);
        if (!chosen)
            return false;
        const std::string path =
            IsSaveDialog() ? WithDefaultExt(*chosen, m_DefaultExt) : FileToOpen(*chosen, m_DefaultExt);
        // No name comes back when the path cannot be written in the program's text; the loop then
        // warns and asks again.
        if (const std::optional<std::string> name = Basic::NameFromFileSystem(path)) {
            m_FileName = *name;
            return true;
        }
        Application.MessageBox(UnusableNameMessage, "Error", MB_ICONEXCLAMATION);
        // Asked again where the person was, not on the old file.
        offered = path;
    }
}

}  // namespace Windowing

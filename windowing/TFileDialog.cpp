#include "windowing/TFileDialog.h"

#include "basic/FileSystem.h"

#include "windowing/FileDialogRules.h"
#include "windowing/TApplication.h"
#include "windowing/THost.h"

#include <filesystem>

namespace Windowing {

bool TFileDialog::Execute()
{
    for (;;) {
        const std::optional<std::string> chosen = Application.Host().ExecuteFileDialog(*this);
        if (!chosen)
            return false;
        std::error_code error;
        const bool keepAsTyped = !IsSaveDialog() && std::filesystem::exists(*chosen, error);
        const std::optional<std::string> name =
            Basic::NameFromFileSystem(keepAsTyped ? *chosen : WithDefaultExt(*chosen, m_DefaultExt));
        if (name) {
            m_FileName = *name;
            return true;
        }
        Application.MessageBox(UnusableNameMessage, "Error", MB_ICONEXCLAMATION);
    }
}

}  // namespace Windowing

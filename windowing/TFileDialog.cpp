#include "windowing/TFileDialog.h"

#include "windowing/FileDialogRules.h"
#include "windowing/TApplication.h"
#include "windowing/THost.h"

#include <filesystem>

namespace Windowing {

bool TFileDialog::Execute()
{
    const std::optional<std::string> chosen = Application.Host().ExecuteFileDialog(*this);
    if (!chosen)
        return false;
    std::error_code error;
    const bool keepAsTyped = !IsSaveDialog() && std::filesystem::exists(*chosen, error);
    m_FileName = keepAsTyped ? *chosen : WithDefaultExt(*chosen, m_DefaultExt);
    return true;
}

}  // namespace Windowing

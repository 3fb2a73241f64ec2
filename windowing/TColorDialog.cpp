/*
 * Asks the application's current host for a colour; only a chosen one replaces the stored colour.
 */
#include "windowing/TColorDialog.h"

#include "windowing/TApplication.h"
#include "windowing/THost.h"

namespace Windowing {

bool TColorDialog::Execute()
{
    const std::optional<TColor> chosen = Application.Host().ExecuteColorDialog(*this);
    if (!chosen)
        return false;
    m_Color = *chosen;
    return true;
}

}  // namespace Windowing

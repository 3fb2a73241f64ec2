/*
 * Gives each sheet its own page widget, appends it to the page control's tabs and keeps the
 * caption on those tabs. Each call finds the sheet's place by looking up its widget.
 */
#include "windowing/TTabSheet.h"

#include "windowing/TPageControl.h"
#include "windowing/TabbedPages.h"
#include "windowing/TextBytes.h"

namespace Windowing {

TTabSheet::TTabSheet(TPageControl* pageControl) : TControl(pageControl, new QWidget), m_PageControl(*pageControl)
{
    m_PageControl.AddSheet(*this);
}

void TTabSheet::SetCaption(const std::string& caption)
{
    m_PageControl.Tabs().SetTabText(PageIndex(), BytesToQString(caption));
}

std::string TTabSheet::Caption() const
{
    return QStringToBytes(m_PageControl.Tabs().TabText(PageIndex()));
}

int TTabSheet::PageIndex() const
{
    return m_PageControl.Tabs().IndexOf(Widget());
}

}  // namespace Windowing

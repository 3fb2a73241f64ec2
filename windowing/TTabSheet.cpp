#include "windowing/TTabSheet.h"

#include "windowing/TPageControl.h"
#include "windowing/TextBytes.h"

#include <QTabWidget>

namespace Windowing {

TTabSheet::TTabSheet(TPageControl* pageControl) : TControl(pageControl, new QWidget), m_PageControl(*pageControl)
{
    m_PageControl.AddSheet(*this);
}

void TTabSheet::SetCaption(const std::string& caption)
{
    m_PageControl.Tabs().setTabText(PageIndex(), BytesToQString(caption));
}

std::string TTabSheet::Caption() const
{
    return QStringToBytes(m_PageControl.Tabs().tabText(PageIndex()));
}

int TTabSheet::PageIndex() const
{
    return m_PageControl.Tabs().indexOf(Widget());
}

}  // namespace Windowing

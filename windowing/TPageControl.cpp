/*
 * Connects a TPageControl to its TabbedPages widget. The widget reports a chosen tab through its
 * chosen callback, and page widgets are mapped back to their TTabSheet by searching the owned
 * components.
 */
#include "windowing/TPageControl.h"

#include "windowing/TTabSheet.h"
#include "windowing/TabbedPages.h"

namespace Windowing {

TPageControl::TPageControl(TControl* parent) : TControl(parent, new TabbedPages(ClientOf(parent)))
{
    Tabs().chosen = [this](int index) { UserChoseTab(index); };
}

TabbedPages& TPageControl::Tabs() const
{
    return WidgetAs<TabbedPages>();
}

int TPageControl::PageCount() const
{
    return Tabs().Count();
}

// Searches the owned components in a line for the sheet whose widget is that page. An index with
// no page matches no sheet and gives nullptr.
TTabSheet* TPageControl::Pages(int index) const
{
    const QWidget* page = Tabs().Page(index);
    for (TComponent* component : Components()) {
        auto* sheet = dynamic_cast<TTabSheet*>(component);
        if (sheet && sheet->Widget() == page)
            return sheet;
    }
    return nullptr;
}

TTabSheet* TPageControl::ActivePage() const
{
    return Pages(Tabs().CurrentIndex());
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    if (page)
        Tabs().SetCurrentIndex(Tabs().IndexOf(page->Widget()));
}

int TPageControl::ActivePageIndex() const
{
    return Tabs().CurrentIndex();
}

void TPageControl::AddSheet(TTabSheet& sheet)
{
    Tabs().AddPage(sheet.Widget());
}

void TPageControl::UserChoseTab(int index)
{
    // The front tab changes only inside the action handed to FireUserEvent. TabbedPages::Choose
    // has already skipped the tab that is in front.
    FireUserEvent(OnChange, [this, index] { Tabs().SetCurrentIndex(index); });
}

}  // namespace Windowing

#include "windowing/TPageControl.h"

#include "windowing/TTabSheet.h"

#include <QTabWidget>

namespace Windowing {

TPageControl::TPageControl(TControl* parent) : TControl(parent, new QTabWidget(ClientOf(parent)))
{
    Tabs().setUsesScrollButtons(true);
    QObject::connect(&Tabs(), &QTabWidget::currentChanged, EventContext(), [this](int index) { UserChoseTab(index); });
}

QTabWidget& TPageControl::Tabs() const
{
    return WidgetAs<QTabWidget>();
}

int TPageControl::PageCount() const
{
    return Tabs().count();
}

TTabSheet* TPageControl::Pages(int index) const
{
    const QWidget* page = Tabs().widget(index);
    for (TComponent* component : Components()) {
        auto* sheet = dynamic_cast<TTabSheet*>(component);
        if (sheet && sheet->Widget() == page)
            return sheet;
    }
    return nullptr;
}

TTabSheet* TPageControl::ActivePage() const
{
    return Pages(Tabs().currentIndex());
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    ProgramChange change(*this);
    if (page)
        Tabs().setCurrentWidget(page->Widget());
}

int TPageControl::ActivePageIndex() const
{
    return Tabs().currentIndex();
}

void TPageControl::AddSheet(TTabSheet& sheet)
{
    ProgramChange change(*this);
    Tabs().addTab(sheet.Widget(), QString());
}

void TPageControl::UserChoseTab(int index)
{
    FireUserEvent(OnChange, [this, index] {
        if (Tabs().currentIndex() == index)
            return;
        ProgramChange change(*this);
        Tabs().setCurrentIndex(index);
    });
}

}  // namespace Windowing

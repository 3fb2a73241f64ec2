#include "windowing/TPageControl.h"

#include "windowing/TApplication.h"
#include "windowing/TTabSheet.h"

#include <QTabWidget>

namespace Windowing {

namespace {

// Sets a flag for as long as the program itself changes the page.
class ProgramChange {
public:
    explicit ProgramChange(bool& flag) : m_Flag(flag) { m_Flag = true; }
    ~ProgramChange() { m_Flag = false; }
    ProgramChange(const ProgramChange&) = delete;
    ProgramChange& operator=(const ProgramChange&) = delete;

private:
    bool& m_Flag;
};

}  // namespace

TPageControl::TPageControl(TControl* parent) : TControl(parent, new QTabWidget(ClientOf(parent)))
{
    Tabs().setUsesScrollButtons(true);
    QObject::connect(&Tabs(), &QTabWidget::currentChanged, EventContext(), [this](int index) {
        if (!m_ChangingPage)
            UserChoseTab(index);
    });
}

QTabWidget& TPageControl::Tabs() const
{
    return static_cast<QTabWidget&>(*Widget());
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
    ProgramChange change(m_ChangingPage);
    if (page)
        Tabs().setCurrentWidget(page->Widget());
}

int TPageControl::ActivePageIndex() const
{
    return Tabs().currentIndex();
}

void TPageControl::AddSheet(TTabSheet& sheet)
{
    ProgramChange change(m_ChangingPage);
    Tabs().addTab(sheet.Widget(), QString());
}

void TPageControl::UserChoseTab(int index)
{
    if (Tabs().currentIndex() != index) {
        ProgramChange change(m_ChangingPage);
        Tabs().setCurrentIndex(index);
    }
    Application.Dispatch([this] {
        if (OnChange)
            OnChange(this);
    });
}

}  // namespace Windowing

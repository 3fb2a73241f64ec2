#pragma once

#include "windowing/TControl.h"

class QTabWidget;

namespace Windowing {

class TTabSheet;

// Pages with tabs. Setting the active page fires nothing; OnChange fires
// when the person chooses another tab; choosing the tab in front fires nothing. Tabs that do not fit scroll.
class TPageControl : public TControl {
public:
    explicit TPageControl(TControl* parent);

    int PageCount() const;
    TTabSheet* Pages(int index) const;
    TTabSheet* ActivePage() const;
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;

    TNotifyEvent OnChange;

private:
    friend class TTabSheet;
    friend class Testing::User;
    QTabWidget& Tabs() const;
    void AddSheet(TTabSheet& sheet);
    // The person chose the tab `index`; Qt shows it already when it is Qt's signal.
    void UserChoseTab(int index);
};

}  // namespace Windowing

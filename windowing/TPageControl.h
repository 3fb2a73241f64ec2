#pragma once

#include "windowing/TControl.h"

class QTabWidget;

namespace Windowing {

class TTabSheet;

// Pages with tabs. Setting the active page fires nothing; OnChange fires
// when the person chooses another tab. Tabs that do not fit scroll.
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
    void UserChoseTab(int index);

    bool m_ChangingPage = false;
};

}  // namespace Windowing

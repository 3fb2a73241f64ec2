#pragma once

#include "windowing/TControl.h"

namespace Windowing {

class TabbedPages;
class TTabSheet;

// Pages with tabs in as many rows as the width needs. Setting the active
// page fires nothing; OnChange fires when the person chooses another tab;
// choosing the tab in front fires nothing.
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
    TabbedPages& Tabs() const;
    void AddSheet(TTabSheet& sheet);
    // The person chose the tab `index`.
    void UserChoseTab(int index);
};

}  // namespace Windowing

#pragma once

#include "windowing/TControl.h"

#include <string>

namespace Windowing {

class TPageControl;

// One page of a page control, added as its last page; its children are
// placed relative to the page's top-left corner. Deleting the sheet takes
// its page and its tab away.
class TTabSheet : public TControl {
public:
    explicit TTabSheet(TPageControl* pageControl);

    // While the sheet's page is not among the pages, its caption reads empty
    // and setting it changes nothing.
    void SetCaption(const std::string& caption);
    std::string Caption() const;
    // -1 while the sheet's page is not among the pages.
    int PageIndex() const;

private:
    TPageControl& m_PageControl;
};

}  // namespace Windowing

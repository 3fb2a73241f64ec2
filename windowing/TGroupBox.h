#pragma once

#include "windowing/TControl.h"

#include <string>

namespace Windowing {

// A titled frame. Its children are placed relative to its top-left corner.
class TGroupBox : public TControl {
public:
    explicit TGroupBox(TControl* parent);

    void SetCaption(const std::string& caption);
    std::string Caption() const;
};

}  // namespace Windowing

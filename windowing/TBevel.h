#pragma once

#include "windowing/TControl.h"

namespace Windowing {

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };

// A lowered frame or line that only decorates.
class TBevel : public TControl {
public:
    explicit TBevel(TControl* parent);

    void SetShape(TBevelShape shape);
    TBevelShape Shape() const;
};

}  // namespace Windowing

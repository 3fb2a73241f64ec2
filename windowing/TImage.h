#pragma once

#include "windowing/TBitmap.h"
#include "windowing/TControl.h"

namespace Windowing {

// Shows a bitmap at its top-left corner; whatever is drawn on the bitmap's
// canvas shows at once. OnClick fires on a click with the left button.
class TImage : public TControl {
public:
    explicit TImage(TControl* parent);

    TBitmap& Bitmap() { return m_Bitmap; }

    TNotifyEvent OnClick;

private:
    friend class Testing::User;
    void UserClicked();
    void ShowBitmap();

    TBitmap m_Bitmap;
};

}  // namespace Windowing

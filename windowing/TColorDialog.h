#pragma once

#include "windowing/TComponent.h"
#include "windowing/Types.h"

namespace Windowing {

class TColorDialog : public TComponent {
public:
    explicit TColorDialog(TComponent* owner) : TComponent(owner) {}

    // Offered when the dialog opens; the chosen colour after Execute.
    void SetColor(TColor color) { m_Color = color; }
    TColor Color() const { return m_Color; }
    // False when the person cancels; the colour then stays.
    bool Execute();

private:
    TColor m_Color = clBlack;
};

}  // namespace Windowing

#pragma once

#include "windowing/TControl.h"

#include <string>

namespace Windowing {

// A fixed text, shown as plain text (no markup, no accelerator keys). By
// default the label sizes itself to its text; with word wrap it keeps its
// width and takes the height its text needs.
class TLabel : public TControl {
public:
    explicit TLabel(TControl* parent);

    void SetCaption(const std::string& caption);
    // The bytes last set, exactly.
    const std::string& Caption() const { return m_Caption; }
    void SetAutoSize(bool autoSize);
    void SetWordWrap(bool wordWrap);

private:
    void StateChanged() override;
    void FitToText();

    std::string m_Caption;
    bool m_AutoSize = true;
};

}  // namespace Windowing

#pragma once

#include "windowing/TControl.h"

#include <string>

namespace Windowing {

// How a label without word wrap shows a caption that does not fit it.
enum TTextFit {
    // Cut off where the label ends.
    tfClip,
    // One line, shortened in the middle with an ellipsis, so its start and
    // end stay in view. A label that sizes itself to its text is shortened
    // where it would pass its parent's right edge.
    tfElideMiddle,
};

// A fixed text, shown as plain text (no markup, no accelerator keys). By
// default the label sizes itself to its text; with word wrap it keeps its
// width and takes the height its text needs.
//
// A label of fixed size with word wrap shows the lines that fit its height
// whole, wrapped at its width (between words where it can, anywhere else),
// with its line feeds and tabs; when text is left over, the last line shown
// ends with an ellipsis.
class TLabel : public TControl {
public:
    explicit TLabel(TControl* parent);

    void SetCaption(const std::string& caption);
    // The bytes last set, exactly, however the label shows them.
    const std::string& Caption() const { return m_Caption; }
    void SetAutoSize(bool autoSize);
    void SetWordWrap(bool wordWrap);
    void SetTextFit(TTextFit fit);
    // The text as the label draws it, lines parted by line feeds.
    std::string ShownText() const;

private:
    void StateChanged() override;
    void FitToText();

    std::string m_Caption;
};

}  // namespace Windowing

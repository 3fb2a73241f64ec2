#pragma once

#include "windowing/TButton.h"
#include "windowing/TControl.h"
#include "windowing/TGroupBox.h"
#include "windowing/TLabel.h"

#include <string>

namespace Windowing {

// Sets a flag for as long as the scope runs, so that the change handlers
// that filling the controls fires do not write back into the record.
class UpdatingScope {
public:
    explicit UpdatingScope(bool& flag) : m_Flag(flag), m_Before(flag) { m_Flag = true; }
    ~UpdatingScope() { m_Flag = m_Before; }
    UpdatingScope(const UpdatingScope&) = delete;
    UpdatingScope& operator=(const UpdatingScope&) = delete;

private:
    bool& m_Flag;
    bool m_Before;
};

// Placing helpers for form constructors: a control of the given kind at
// its bounds in the parent's client area.
template <class Control>
Control* Place(TControl* parent, int left, int top, int width, int height)
{
    auto* control = new Control(parent);
    control->SetBounds(left, top, width, height);
    return control;
}

inline TButton* AddButton(TControl* parent, const std::string& caption, int left, int top, int width, int height)
{
    auto* button = Place<TButton>(parent, left, top, width, height);
    button->SetCaption(caption);
    return button;
}

inline TLabel* AddLabel(TControl* parent, const std::string& caption, int left, int top, int width, int height)
{
    auto* label = Place<TLabel>(parent, left, top, width, height);
    label->SetCaption(caption);
    return label;
}

// A label of fixed size whose text wraps at its width.
inline TLabel* AddWrappingLabel(TControl* parent, const std::string& caption, int left, int top, int width,
                                int height)
{
    auto* label = new TLabel(parent);
    label->SetAutoSize(false);
    label->SetWordWrap(true);
    label->SetBounds(left, top, width, height);
    label->SetCaption(caption);
    return label;
}

inline TGroupBox* AddGroupBox(TControl* parent, const std::string& caption, int left, int top, int width,
                              int height)
{
    auto* box = Place<TGroupBox>(parent, left, top, width, height);
    box->SetCaption(caption);
    return box;
}

}  // namespace Windowing

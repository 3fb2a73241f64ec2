#pragma once

#include "windowing/TEdit.h"

class QLabel;

namespace Windowing {

enum TLabelPosition { lpAbove, lpLeft };

// An edit with its own label, placed above it or on its left.
class TLabeledEdit : public TEdit {
public:
    explicit TLabeledEdit(TControl* parent);
    ~TLabeledEdit() override;

    void SetLabelCaption(const std::string& caption);
    std::string LabelCaption() const;
    void SetLabelPosition(TLabelPosition position);

private:
    void StateChanged() override;

    QLabel* m_Label;
    TLabelPosition m_Position = lpAbove;
};

}  // namespace Windowing

#pragma once

#include "windowing/TStrings.h"

class QListWidget;

namespace Windowing {

// The lines of a TListBox, shown in its Qt list.
class TListBoxStrings : public TStrings {
public:
    explicit TListBoxStrings(QListWidget& list) : m_List(list) {}

private:
    void LineAdded(int index) override;
    void LinesCleared() override;
    void LineReplaced(int index) override;

    QListWidget& m_List;
};

}  // namespace Windowing

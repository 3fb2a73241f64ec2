#pragma once

#include "windowing/TStrings.h"

#include <functional>

class QComboBox;

namespace Windowing {

// The items of a TComboBox, shown in its Qt combo box. Changing them leaves
// the edit text alone, except that Clear empties it.
class TComboBoxStrings : public TStrings {
public:
    TComboBoxStrings(QComboBox& combo, std::function<void()> cleared) : m_Combo(combo), m_Cleared(std::move(cleared)) {}

private:
    void LineAdded(int index) override;
    void LinesCleared() override;
    void LineReplaced(int index) override;
    // Runs a change of Qt's items and puts back the index and text Qt changed on its own.
    void KeepingSelection(const std::function<void()>& change);

    QComboBox& m_Combo;
    std::function<void()> m_Cleared;
};

}  // namespace Windowing

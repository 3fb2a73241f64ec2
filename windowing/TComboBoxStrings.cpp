/*
 * Copies each TStrings change into the Qt combo box items and restores the index and edit text
 * that Qt changes on its own. Clearing also empties the edit field and calls m_Cleared.
 */
#include "windowing/TComboBoxStrings.h"

#include "windowing/TextBytes.h"

#include <QComboBox>
#include <QLineEdit>

namespace Windowing {

void TComboBoxStrings::LineAdded(int index)
{
    KeepingSelection([&] { m_Combo.addItem(BytesToQString(Strings(index))); });
}

void TComboBoxStrings::LinesCleared()
{
    m_Combo.clear();
    m_Combo.lineEdit()->clear();
    // m_Cleared lets the TComboBox set its ItemIndex back to -1.
    m_Cleared();
}

void TComboBoxStrings::LineReplaced(int index)
{
    KeepingSelection([&] { m_Combo.setItemText(index, BytesToQString(Strings(index))); });
}

void TComboBoxStrings::KeepingSelection(const std::function<void()>& change)
{
    // Saved first, because adding an item or renaming the current one can change Qt's index or
    // edit text.
    const int index = m_Combo.currentIndex();
    const QString text = m_Combo.lineEdit()->text();
    change();
    if (m_Combo.currentIndex() != index)
        m_Combo.setCurrentIndex(index);
    if (m_Combo.lineEdit()->text() != text)
        m_Combo.lineEdit()->setText(text);
}

}  // namespace Windowing

/*
 * Mirrors the lines into the Qt list. Added lines wait in m_Added and reach the widget in one
 * addItems call, made by Flush or by one queued call. Clearing and replacing act on the widget at
 * once.
 */
#include "windowing/TListBoxStrings.h"

#include "windowing/TextBytes.h"

#include <QListWidget>

namespace Windowing {

void TListBoxStrings::Flush() const
{
    if (m_Added.isEmpty())
        return;
    m_List.addItems(m_Added);
    m_Added.clear();
}

void TListBoxStrings::LineAdded(int index)
{
    if (!m_FlushPosted) {
        m_FlushPosted = true;
        QMetaObject::invokeMethod(
            &m_List,
            [this] {
                m_FlushPosted = false;
                Flush();
            },
            Qt::QueuedConnection);
    }
    m_Added.append(BytesToQString(Strings(index)));
}

void TListBoxStrings::LinesCleared()
{
    m_Added.clear();
    m_List.clear();
}

void TListBoxStrings::LineReplaced(int index)
{
    // A line that is still waiting has no Qt item yet, so the waiting lines go in first.
    Flush();
    m_List.item(index)->setText(BytesToQString(Strings(index)));
}

}  // namespace Windowing

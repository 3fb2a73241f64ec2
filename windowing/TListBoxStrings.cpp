#include "windowing/TListBoxStrings.h"

#include "windowing/TextBytes.h"

#include <QListWidget>

namespace Windowing {

void TListBoxStrings::LineAdded(int index)
{
    m_List.addItem(BytesToQString(Strings(index)));
}

void TListBoxStrings::LinesCleared()
{
    m_List.clear();
}

void TListBoxStrings::LineReplaced(int index)
{
    m_List.item(index)->setText(BytesToQString(Strings(index)));
}

}  // namespace Windowing

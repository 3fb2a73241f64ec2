#pragma once

#include "windowing/TStrings.h"

#include <QStringList>

class QListWidget;

namespace Windowing {

// The lines of a TListBox, shown in its Qt list. Added lines reach Qt
// together, in one insertion: when the list box or its widget is next used,
// or when Qt's event loop next runs, whichever comes first.
class TListBoxStrings : public TStrings {
public:
    explicit TListBoxStrings(QListWidget& list) : m_List(list) {}

    // Hands the added lines to Qt.
    void Flush() const;

private:
    void LineAdded(int index) override;
    void LinesCleared() override;
    void LineReplaced(int index) override;

    QListWidget& m_List;
    mutable QStringList m_Added;
    // At most one flush waits for the event loop.
    bool m_FlushPosted = false;
};

}  // namespace Windowing

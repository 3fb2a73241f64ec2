#pragma once

#include "windowing/TControl.h"
#include "windowing/TListBoxStrings.h"

class QKeyEvent;

namespace Windowing {

// A list of lines with at most one selected.
//
// Adding, replacing or clearing lines and setting ItemIndex fire nothing;
// Clear leaves no line selected, and replacing a line keeps it selected.
// OnClick fires when the person clicks: a click on a line selects it first;
// a click on empty space keeps the selection. Every key that changes the
// selected line fires OnClick too; with no line selected, Down, Up and Home
// select the first line and End the last.
class TListBox : public TControl {
public:
    explicit TListBox(TControl* parent);

    TStrings& Items() { return m_Items; }
    const TStrings& Items() const { return m_Items; }
    // The selected line, or -1. Setting an index outside the lines selects none.
    int ItemIndex() const;
    void SetItemIndex(int index);

    TNotifyEvent OnClick;

private:
    friend class Testing::User;
    TListBox(TControl* parent, QListWidget* list);
    QListWidget& List() const;
    void SyncWidget() const override;
    // The person clicked line `index`, or empty space for -1.
    void UserClicked(int index);
    void UserPressedKey(QKeyEvent& event);
    // The focus came by the Tab key: with no current line, the first one
    // becomes current, still unselected.
    void UserTabbedIn();

    TListBoxStrings m_Items;
};

}  // namespace Windowing

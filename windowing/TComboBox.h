#pragma once

#include "windowing/TComboBoxStrings.h"
#include "windowing/TControl.h"

#include <string>

class QComboBox;
class QString;

namespace Windowing {

// An editable drop-down list: an edit field with a list of items.
//
// ItemIndex is the chosen item or -1. Setting it fires nothing: an index
// inside the items shows that item's text, any other gives -1 and an empty
// text. Items().Clear() gives -1 and an empty text. OnChange fires when the
// person picks an item (ItemIndex is then that item) and on every change
// the person types (ItemIndex is then the first item whose text equals the
// typed text, letter case of a-z ignored, else -1). SetText, for the
// initial text, fires nothing and sets ItemIndex to -1.
class TComboBox : public TControl {
public:
    explicit TComboBox(TControl* parent);

    TStrings& Items() { return m_Items; }
    const TStrings& Items() const { return m_Items; }
    int ItemIndex() const { return m_ItemIndex; }
    void SetItemIndex(int index);
    std::string Text() const;
    void SetText(const std::string& text);

    TNotifyEvent OnChange;

private:
    friend class Testing::User;
    QComboBox& Combo() const;
    void UserPicked(int index);
    void UserEdited(const QString& text);
    int FindItem(const std::string& text) const;

    TComboBoxStrings m_Items;
    int m_ItemIndex = -1;
};

}  // namespace Windowing

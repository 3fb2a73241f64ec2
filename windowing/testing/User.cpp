/*
 * Plays a person's actions on controls. Each public method first passes CanUse, which reports
 * through ScriptHost::Report and makes the method do nothing when the control is null, its form is
 * not the one taking input, or it is disabled or hidden. Only then does it call the control's
 * User* entry point. Text changes to an edit go through Edit, which sets the QLineEdit's text and
 * then calls UserEdited. TypedOver works out the text that results from typing. Key presses are
 * parsed from portable key text and delivered as a QKeyEvent to UserPressedKey.
 */
#include "windowing/testing/User.h"

#include "windowing/TApplication.h"
#include "windowing/TButton.h"
#include "windowing/TCheckBox.h"
#include "windowing/TComboBox.h"
#include "windowing/TEdit.h"
#include "windowing/TForm.h"
#include "windowing/TImage.h"
#include "windowing/TListBox.h"
#include "windowing/TMainMenu.h"
#include "windowing/TMenuItem.h"
#include "windowing/TPageControl.h"
#include "windowing/TRadioButton.h"
#include "windowing/TTabSheet.h"
#include "windowing/TTreeView.h"
#include "windowing/testing/ScriptHost.h"

#include "windowing/TextBytes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace Windowing::Testing {

namespace {

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// PortableText reads English key names such as "Ctrl+Space" whatever the locale. A string holding
// several comma-separated keys gives a sequence of more than one key.
QKeySequence KeySequence(const std::string& keys)
{
    return QKeySequence::fromString(QString::fromLatin1(keys), QKeySequence::PortableText);
}

// The text that a keyboard gives with the key: its character for Space,
// digits and signs, nothing for letters (typed with Type) and other keys.
QString TypedBy(int key)
{
    // Qt's codes for special keys lie far above 0x7F, so they get a null character, which is not
    // printable. For example, Key_Asterisk (0x2A) gives "*", while Key_A is a letter and Key_Down
    // is out of range, so both give empty text.
    const QChar character = key < 0x80 ? QChar(key) : QChar();
    return character.isPrint() && !character.isLetter() ? QString(character) : QString();
}

}  // namespace

bool User::CanUse(const TForm* form, const std::string& what)
{
    if (!form) {
        ScriptHost::Report("cannot act on " + what + ": it belongs to no form");
        return false;
    }
    // A form that exists but is not the one taking input, such as one behind a modal form, is
    // refused here.
    if (!Application.AcceptsInput(*form)) {
        ScriptHost::Report("cannot act on " + what + ": the form " + Quoted(form->Caption()) +
                           " is not the one taking input");
        return false;
    }
    return true;
}

bool User::CanUse(const TControl* control, const std::string& what)
{
    if (!control) {
        ScriptHost::Report("cannot act on " + what + ": it is null");
        return false;
    }
    // The checks run in this order so that the null check guards Form(), and the form check guards
    // the dereferences of form below.
    const TForm* form = control->Form();
    if (!CanUse(form, what))
        return false;
    if (!control->Widget()->isEnabled()) {
        ScriptHost::Report("cannot act on " + what + ": it is disabled");
        return false;
    }
    // The check is isVisibleTo the form rather than isVisible, so a control counts as hidden when
    // it or an ancestor inside the form is hidden, whether or not the form itself is shown.
    if (!control->Widget()->isVisibleTo(form->Widget())) {
        ScriptHost::Report("cannot act on " + what + ": it is not visible");
        return false;
    }
    return true;
}

// With "abcd" and "bc" selected (start 1, length 2), typing "x" gives "axd". With nothing
// selected, it gives "abcdx".
std::string User::TypedOver(const TEdit& edit, const std::string& typed)
{
    const QLineEdit& line = edit.LineEdit();
    std::string text = edit.Text();
    if (line.hasSelectedText())
        return text.replace(line.selectionStart(), line.selectedText().size(), typed);
    return text + typed;
}

void User::Edit(TEdit* edit, const std::string& text)
{
    // setText clears the selection. That is why, in Type, only the first character replaces a
    // selection and the later ones append.
    edit->LineEdit().setText(BytesToQString(text));
    // The text passed is the widget's text after setText, so the handler sees exactly what the
    // widget now holds.
    edit->UserEdited(edit->LineEdit().text());
}

void User::Type(TEdit* edit, const std::string& text)
{
    if (!CanUse(edit, "an edit"))
        return;
    // There is one Edit, and so one change, per byte of text.
    for (char character : text)
        Edit(edit, TypedOver(*edit, std::string(1, character)));
}

void User::Paste(TEdit* edit, const std::string& text)
{
    // Equal text produces no change event at all.
    if (CanUse(edit, "an edit") && edit->Text() != text)
        Edit(edit, text);
}

void User::Backspace(TEdit* edit, int count)
{
    if (!CanUse(edit, "an edit"))
        return;
    // The loop stops once the text is empty: "abc" with a count of 5 makes three edits and ends
    // with "". A count of zero or less does nothing.
    for (int i = 0; i < count && !edit->Text().empty(); ++i) {
        std::string text = edit->Text();
        // Only the first pass can find a selection, because Edit's setText clears it.
        if (edit->LineEdit().hasSelectedText())
            text = TypedOver(*edit, "");
        else
            text.pop_back();
        Edit(edit, text);
    }
}

void User::TabInto(TEdit* edit)
{
    if (CanUse(edit, "an edit"))
        edit->UserTabbedIn();
}

void User::Click(TEdit* edit)
{
    if (CanUse(edit, "an edit"))
        edit->LineEdit().end(false);
}

void User::Type(TComboBox* combo, const std::string& text)
{
    if (!CanUse(combo, "a combo box"))
        return;
    for (char character : text) {
        QLineEdit& line = *combo->Combo().lineEdit();
        // Each character is appended to the combo's current text, one change per byte.
        line.setText(BytesToQString(combo->Text() + character));
        combo->UserEdited(line.text());
    }
}

void User::Pick(TComboBox* combo, int index)
{
    if (!CanUse(combo, "a combo box"))
        return;
    // Out-of-range indexes are reported and nothing is picked. For example, index 3 of 3 items is
    // refused.
    if (index < 0 || index >= combo->Items().Count()) {
        ScriptHost::Report("cannot pick item " + std::to_string(index) + " of a combo box with " +
                           std::to_string(combo->Items().Count()) + " items");
        return;
    }
    combo->UserPicked(index);
}

void User::Click(TButton* button)
{
    // The caption is read only for a non-null button; CanUse reports the null case itself.
    if (CanUse(button, "the button " + Quoted(button ? button->Caption() : "")))
        button->UserClicked();
}

void User::Click(TCheckBox* box)
{
    if (!CanUse(box, "the check box " + Quoted(box ? box->Caption() : "")))
        return;
    auto& widget = box->WidgetAs<QCheckBox>();
    // The widget is toggled before UserToggled, so the handler reads the new checked state.
    widget.setChecked(!widget.isChecked());
    box->UserToggled();
}

void User::Click(TRadioButton* radio)
{
    if (CanUse(radio, "the radio button " + Quoted(radio ? radio->Caption() : "")))
        radio->UserClicked();
}

void User::Click(TImage* image)
{
    if (CanUse(image, "an image"))
        image->UserClicked();
}

void User::Click(TMenuItem* item)
{
    const std::string what = "the menu item " + Quoted(item ? item->Caption() : "");
    if (!item) {
        ScriptHost::Report("cannot act on " + what + ": it is null");
        return;
    }
    // A menu item is not a control, so only its form and its Enabled flag are checked; visibility
    // is not.
    if (!CanUse(item->Form(), what))
        return;
    if (!item->Enabled()) {
        ScriptHost::Report("cannot act on " + what + ": it is disabled");
        return;
    }
    item->UserChose();
}

void User::ClickLine(TListBox* list, int index)
{
    if (!CanUse(list, "a list box"))
        return;
    if (index < 0 || index >= list->Items().Count()) {
        ScriptHost::Report("cannot click line " + std::to_string(index) + " of a list box with " +
                           std::to_string(list->Items().Count()) + " lines");
        return;
    }
    list->UserClicked(index);
}

void User::ClickEmpty(TListBox* list)
{
    if (CanUse(list, "a list box"))
        list->UserClicked(-1);
}

void User::TabInto(TListBox* list)
{
    if (CanUse(list, "a list box"))
        list->UserTabbedIn();
}

void User::PressKey(TListBox* list, const std::string& keys)
{
    if (CanUse(list, "a list box"))
        PressKeyIn(*list, keys);
}

template <class View>
void User::PressKeyIn(View& view, const std::string& keys)
{
    const QKeySequence sequence = KeySequence(keys);
    // Empty or unparsable text, and text naming more than one key, are refused.
    if (sequence.count() != 1) {
        ScriptHost::Report("cannot press the keys " + Quoted(keys));
        return;
    }
    const QKeyCombination key = sequence[0];
    QKeyEvent event(QEvent::KeyPress, key.key(), key.keyboardModifiers(), TypedBy(key.key()));
    view.UserPressedKey(event);
}

void User::Type(TListBox* list, const std::string& text)
{
    if (!CanUse(list, "a list box"))
        return;
    for (const QChar character : BytesToQString(text)) {
        // The key code is the upper-case character, as Qt reports letter keys, while the event
        // text keeps the typed case: 'b' gives key 'B' with text "b".
        QKeyEvent event(QEvent::KeyPress, character.toUpper().unicode(), Qt::NoModifier, QString(character));
        list->UserPressedKey(event);
    }
}

void User::ClickNode(TTreeView* tree, TTreeNode* node)
{
    if (!CanUse(tree, "a tree view"))
        return;
    if (!tree->Items().Contains(node)) {
        ScriptHost::Report("cannot click a node that is not in the tree view");
        return;
    }
    tree->UserClicked(node);
}

void User::ClickEmpty(TTreeView* tree)
{
    // A null node stands for a click on empty space in the tree.
    if (CanUse(tree, "a tree view"))
        tree->UserClicked(nullptr);
}

void User::TabInto(TTreeView* tree)
{
    if (CanUse(tree, "a tree view"))
        tree->UserTabbedIn();
}

void User::PressKey(TTreeView* tree, const std::string& keys)
{
    if (CanUse(tree, "a tree view"))
        PressKeyIn(*tree, keys);
}

void User::ChooseTab(TPageControl* pages, TTabSheet* sheet)
{
    if (!CanUse(pages, "a page control"))
        return;
    // The sheet must belong to this page control, which is checked through its owner.
    if (!sheet || sheet->Owner() != pages) {
        ScriptHost::Report("cannot choose a tab that is not in the page control");
        return;
    }
    // A click on the tab in front changes nothing.
    if (sheet != pages->ActivePage())
        pages->UserChoseTab(sheet->PageIndex());
}

void User::CloseBox(TForm* form)
{
    if (CanUse(form, "the close box"))
        form->UserClosed();
}

void User::PressEnter(TForm* form)
{
    if (CanUse(form, "the Enter key"))
        form->UserPressedEnter();
}

void User::PressEscape(TForm* form)
{
    if (CanUse(form, "the Escape key"))
        form->UserPressedEscape();
}

void User::PressShortCut(TForm* form, const std::string& keys)
{
    if (!CanUse(form, "the keys " + keys))
        return;
    // A form without a menu counts as having no item with these keys.
    TMenuItem* item = form->Menu() ? form->Menu()->FindShortCut(KeySequence(keys)) : nullptr;
    if (!item) {
        ScriptHost::Report("the form " + Quoted(form->Caption()) + " has no menu item with the keys " + keys);
        return;
    }
    // A disabled item matching the keys is silently ignored here, unlike Click on a menu item,
    // which reports it.
    if (item->Enabled())
        item->UserChose();
}

}  // namespace Windowing::Testing

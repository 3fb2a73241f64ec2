#pragma once

#include <string>

namespace Windowing {
class TButton;
class TCheckBox;
class TComboBox;
class TControl;
class TEdit;
class TForm;
class TImage;
class TListBox;
class TMenuItem;
class TPageControl;
class TRadioButton;
class TTabSheet;
class TTreeNode;
class TTreeView;
}  // namespace Windowing

namespace Windowing::Testing {

// What a person does, entering the layer where Qt's signals enter it, so
// the same events fire in the same order. Acting on a control that a
// person could not reach (its form is not the one taking input, the control
// is disabled or hidden) changes nothing and is reported to the script host.
class User {
public:
    // One change per character (byte): the first replaces the selected
    // text, if the edit has any; the others follow it, at the end.
    static void Type(TEdit* edit, const std::string& text);
    // Replaces the whole text at once: one change, none when it is the same.
    static void Paste(TEdit* edit, const std::string& text);
    // Deletes the selected text, if the edit has any, else the last
    // character; one change each.
    static void Backspace(TEdit* edit, int count = 1);
    // The focus comes into the edit by the Tab key: its text is selected.
    static void TabInto(TEdit* edit);
    // A click after the end of the text: the caret goes there, nothing is
    // selected.
    static void Click(TEdit* edit);
    static void Type(TComboBox* combo, const std::string& text);
    static void Pick(TComboBox* combo, int index);

    static void Click(TButton* button);
    static void Click(TCheckBox* box);
    static void Click(TRadioButton* radio);
    static void Click(TImage* image);
    static void Click(TMenuItem* item);
    static void ClickLine(TListBox* list, int index);
    static void ClickEmpty(TListBox* list);
    // The focus comes into the list by the Tab key.
    static void TabInto(TListBox* list);
    // Keys written like "Space" or "Ctrl+Space", pressed in the list.
    static void PressKey(TListBox* list, const std::string& keys);
    // Type-ahead: one key per character, as fast as a person types.
    static void Type(TListBox* list, const std::string& text);
    static void ClickNode(TTreeView* tree, TTreeNode* node);
    static void ClickEmpty(TTreeView* tree);
    // The focus comes into the tree by the Tab key.
    static void TabInto(TTreeView* tree);
    // Keys written like "Down" or "*", pressed in the tree.
    static void PressKey(TTreeView* tree, const std::string& keys);
    static void ChooseTab(TPageControl* pages, TTabSheet* sheet);

    static void CloseBox(TForm* form);
    static void PressEnter(TForm* form);
    static void PressEscape(TForm* form);
    // Keys written like "Ctrl+A" or "F9"; a menu item of the form must have them.
    static void PressShortCut(TForm* form, const std::string& keys);

private:
    // The person changed the edit's text to `text`.
    static void Edit(TEdit* edit, const std::string& text);
    // The edit's text after `typed` is typed: in place of the selected
    // part, or at the end when nothing is selected.
    static std::string TypedOver(const TEdit& edit, const std::string& typed);
    static bool CanUse(const TControl* control, const std::string& what);
    static bool CanUse(const TForm* form, const std::string& what);
    // Keys pressed in a list or tree that the person can use.
    template <class View>
    static void PressKeyIn(View& view, const std::string& keys);
};

}  // namespace Windowing::Testing

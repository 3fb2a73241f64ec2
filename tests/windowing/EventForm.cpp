/*
 * Builds a test form that has one control of each kind that fires events, each at fixed pixel
 * bounds, and gives every control a handler that appends "<control>:<event>(<state>)" to Log. The
 * state in each entry is read when the handler runs. Radios, ComboState, ListState, TreeState and
 * OpenTreeLines build the state strings that handlers log and tests compare, and State joins all
 * of them on one line. The handlers are bound only after every control is filled, so the setup
 * calls to SetText, SetChecked, Add and Expand leave Log empty.
 */
#include "EventForm.h"

#include <QScrollBar>
#include <QTreeWidget>

using namespace Windowing;

EventForm::EventForm()
{
    SetCaption("Events");
    SetClientSize(600, 400);
    edit = new TEdit(this);
    edit->SetBounds(8, 8, 120, 21);
    // Tests start from this text: typing "15" logs "ab1" and then "ab15".
    edit->SetText("ab");
    check = new TCheckBox(this);
    check->SetCaption("Check");
    groupA = new TGroupBox(this);
    groupA->SetBounds(8, 40, 120, 70);
    radioA1 = new TRadioButton(groupA);
    radioA1->SetBounds(8, 16, 100, 17);
    // One button is checked in each group, so Radios() starts as "1010".
    radioA1->SetChecked(true);
    radioA2 = new TRadioButton(groupA);
    radioA2->SetBounds(8, 40, 100, 17);
    groupB = new TGroupBox(this);
    groupB->SetBounds(8, 120, 120, 70);
    radioB1 = new TRadioButton(groupB);
    radioB1->SetChecked(true);
    radioB2 = new TRadioButton(groupB);
    combo = new TComboBox(this);
    combo->SetBounds(140, 8, 120, 21);
    for (const char* item : {"Alpha", "Beta", "Gamma"})
        combo->Items().Add(item);
    // This text matches none of the three items.
    combo->SetText("Select One");
    list = new TListBox(this);
    list->SetBounds(140, 40, 120, 100);
    for (const char* line : {"one", "two", "three"})
        list->Items().Add(line);
    tree = new TTreeView(this);
    tree->SetBounds(280, 8, 120, 150);
    // A null parent makes root a top-level node. With its two children, the tree holds three
    // nodes, so TreeState starts with "3".
    root = tree->Items().AddChild(nullptr, "root");
    leafA = tree->Items().AddChild(root, "a");
    tree->Items().AddChild(root, "b");
    // Opening root makes "a" and "b" visible lines, and OpenTreeLines starts as "root".
    root->Expand(true);
    pages = new TPageControl(this);
    // Narrow: two tabs to a row, in three rows.
    pages->SetBounds(8, 200, 100, 150);
    // sheets has five entries, so this makes "Sheet 0" to "Sheet 4" at page indices 0 to 4.
    for (int i = 0; i < std::ssize(sheets); ++i) {
        sheets[i] = new TTabSheet(pages);
        sheets[i]->SetCaption("Sheet " + std::to_string(i));
    }
    image = new TImage(this);
    image->SetBounds(420, 8, 64, 16);
    button = new TButton(this);
    button->SetBounds(420, 40, 75, 25);
    button->SetCaption("Button");
    // As the default button, it receives Enter: PressEnter on the form logs "button:OnClick".
    button->SetDefault(true);
    cancel = new TButton(this);
    cancel->SetBounds(420, 72, 75, 25);
    cancel->SetCaption("Cancel");
    cancel->SetCancel(true);
    menu = new TMainMenu(this);
    mi_file = new TMenuItem(menu, "File");
    // The shortcut that PressShortCut uses to reach this item.
    mi_open = new TMenuItem(mi_file, "Open...", "Ctrl+A");
    new TMenuItem(mi_file, "-");
    mi_save = new TMenuItem(mi_file, "Save", "Ctrl+S");

    // Handlers last, as every form binds them.
    edit->OnChange = [this](TObject*) { Record("edit:OnChange(" + edit->Text() + ")"); };
    check->OnClick = [this](TObject*) { Record(std::string("check:OnClick(") + (check->Checked() ? "1" : "0") + ")"); };
    // name is captured by value, so each of the four handlers logs its own label together with all
    // four radio states at that moment.
    for (auto [radio, name] : {std::pair{radioA1, "A1"}, {radioA2, "A2"}, {radioB1, "B1"}, {radioB2, "B2"}})
        radio->OnClick = [this, name](TObject*) { Record(std::string(name) + ":OnClick(" + Radios() + ")"); };
    combo->OnChange = [this](TObject*) { Record("combo:OnChange(" + ComboState() + ")"); };
    list->OnClick = [this](TObject*) { Record("list:OnClick(" + ListState() + ")"); };
    tree->OnClick = [this](TObject*) { Record("tree:OnClick(" + TreeState() + ")"); };
    pages->OnChange = [this](TObject*) { Record("pages:OnChange(" + std::to_string(pages->ActivePageIndex()) + ")"); };
    image->OnClick = [this](TObject*) { Record("image:OnClick"); };
    button->OnClick = [this](TObject*) { Record("button:OnClick"); };
    cancel->OnClick = [this](TObject*) { Record("cancel:OnClick"); };
    mi_open->OnClick = [this](TObject*) { Record("open:OnClick"); };
    mi_save->OnClick = [this](TObject*) { Record("save:OnClick"); };
}

// One digit per button in the order A1, A2, B1, B2. For example, after A2 is clicked, A1 is
// unchecked and the result is "0110".
std::string EventForm::Radios() const
{
    std::string state;
    for (const TRadioButton* radio : {radioA1, radioA2, radioB1, radioB2})
        state += radio->Checked() ? "1" : "0";
    return state;
}

std::string EventForm::ComboState() const
{
    // "index,text", for example "1,Beta". With no item chosen and an empty text, the result is
    // "-1,".
    return std::to_string(combo->ItemIndex()) + "," + combo->Text();
}

std::string EventForm::ListState() const
{
    std::string lines;
    for (int i = 0; i < list->Items().Count(); ++i)
        lines += (i ? "|" : "") + list->Items()[i];
    return std::to_string(list->ItemIndex()) + "," + lines;
}

std::string EventForm::TreeState() const
{
    const TTreeNode* selected = tree->Selected();
    // The number of nodes, then the selected node's text or "-" when none is selected, for example
    // "3,root".
    return std::to_string(tree->Items().Count()) + "," + (selected ? selected->Text() : "-");
}

std::string EventForm::OpenTreeLines() const
{
    std::string lines;
    for (int i = 0; i < tree->Items().Count(); ++i) {
        // Walks every node by index and keeps those whose Expanded() is true, joined with "|".
        if (tree->Items().Item(i)->Expanded())
            lines += (lines.empty() ? "" : "|") + tree->Items().Item(i)->Text();
    }
    return lines;
}

std::string EventForm::State() const
{
    // The sideways scroll position, read from the underlying Qt tree widget's horizontal scroll
    // bar.
    const int treeSideways = tree->WidgetAs<QTreeWidget>().horizontalScrollBar()->value();
    // The fields are joined with " / ". The last field says whether Application has been
    // terminated.
    return edit->Text() + " / " + (check->Checked() ? "1" : "0") + " / " + Radios() + " / " + ComboState() + " / " +
           ListState() + " / " + TreeState() + " at " + std::to_string(treeSideways) + " open " + OpenTreeLines() +
           " / " + std::to_string(pages->ActivePageIndex()) + " / " + (Application.Terminated() ? "ended" : "running");
}

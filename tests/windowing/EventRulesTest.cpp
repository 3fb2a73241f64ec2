// When each control fires its events: user actions and the program's own
// changes, the events in order, and the state they leave.
#include "EventForm.h"

#include "windowing/testing/ScriptedTest.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Windowing;
using Windowing::Testing::User;

namespace {

// Filled by Application.CreateForm at the start of each test, before the case's actions run.
EventForm* TheEventForm = nullptr;

// One row of the table: rule names the case, act performs the actions, events is the exact Log
// expected, and state picks the single string compared with expectedState.
struct EventCase {
    const char* rule;
    std::function<void(EventForm&)> act;
    std::vector<std::string> events;
    std::function<std::string(const EventForm&)> state;
    std::string expectedState;
};

// gtest prints a parameter through this function, so a failing row shows its rule instead of raw
// bytes.
void PrintTo(const EventCase& row, std::ostream* out)
{
    *out << row.rule;
}

// These adapters turn form members into the plain function shape that EventCase::state takes.
std::string EditText(const EventForm& f) { return f.edit->Text(); }
std::string CheckState(const EventForm& f) { return f.check->Checked() ? "1" : "0"; }
std::string Radios(const EventForm& f) { return f.Radios(); }
std::string Combo(const EventForm& f) { return f.ComboState(); }
std::string List(const EventForm& f) { return f.ListState(); }
std::string Tree(const EventForm& f) { return f.TreeState(); }
std::string OpenTreeLines(const EventForm& f) { return f.OpenTreeLines(); }
std::string Page(const EventForm& f) { return std::to_string(f.pages->ActivePageIndex()); }

// The Tab key brings the focus into the tree, with no line selected; then
// `keys` are pressed.
EventCase KeyAfterTabbingIntoTree(const char* rule, const char* keys, const char* expectedState)
{
    // No event is expected: moving the selection by keys does not fire OnClick. Only the selected
    // line is checked.
    return {rule,
            [keys](EventForm& f) {
                User::TabInto(f.tree);
                User::PressKey(f.tree, keys);
            },
            {}, Tree, expectedState};
}

// Each row runs against a newly created form, so each one starts from the constructor's state:
// "ab", "1010", the combo's initial text, no selection in the list or tree, and page 0.
const EventCase EventCases[] = {
    {"building the form fires nothing", [](EventForm&) {}, {}, EditText, "ab"},
    {"typing fires once per character",
     [](EventForm& f) { User::Type(f.edit, "15"); },
     {"edit:OnChange(ab1)", "edit:OnChange(ab15)"}, EditText, "ab15"},
    {"deleting fires once per character",
     [](EventForm& f) { User::Backspace(f.edit, 3); },
     {"edit:OnChange(a)", "edit:OnChange()"}, EditText, ""},
    {"pasting a whole text fires once", [](EventForm& f) { User::Paste(f.edit, "xyz"); }, {"edit:OnChange(xyz)"},
     EditText, "xyz"},
    {"setting a different text fires inside the setter", [](EventForm& f) { f.edit->SetText("x"); },
     {"edit:OnChange(x)"}, EditText, "x"},
    {"setting the same text fires nothing", [](EventForm& f) { f.edit->SetText("ab"); }, {}, EditText, "ab"},
    {"clicking a check box toggles it, then fires", [](EventForm& f) { User::Click(f.check); },
     {"check:OnClick(1)"}, CheckState, "1"},
    {"checking a check box by program fires", [](EventForm& f) { f.check->SetChecked(true); },
     {"check:OnClick(1)"}, CheckState, "1"},
    {"setting a check box's own state fires nothing", [](EventForm& f) { f.check->SetChecked(false); }, {},
     CheckState, "0"},
    {"clicking a radio button unchecks its group first, then fires",
     [](EventForm& f) { User::Click(f.radioA2); }, {"A2:OnClick(0110)"}, Radios, "0110"},
    {"checking a radio button by program does the same",
     [](EventForm& f) { f.radioB2->SetChecked(true); }, {"B2:OnClick(1001)"}, Radios, "1001"},
    {"clicking a checked radio button fires nothing and keeps it checked",
     [](EventForm& f) { User::Click(f.radioA1); }, {}, Radios, "1010"},
    {"checking a checked radio button by program fires nothing",
     [](EventForm& f) { f.radioA1->SetChecked(true); }, {}, Radios, "1010"},
    {"setting the item index fires nothing and shows the item",
     [](EventForm& f) { f.combo->SetItemIndex(1); }, {}, Combo, "1,Beta"},
    {"an item index outside the items gives -1 and no text",
     [](EventForm& f) {
         // A valid index is chosen first, so the row shows that an index outside the items
         // replaces a selection rather than only keeping the initial state.
         f.combo->SetItemIndex(1);
         f.combo->SetItemIndex(7);
     },
     {}, Combo, "-1,"},
    {"setting the item index shows the item's text even after typing",
     [](EventForm& f) {
         // Picking item 0 and typing "x" both fire. Clearing Log leaves only the SetItemIndex call
         // under test, which must add nothing.
         User::Pick(f.combo, 0);
         User::Type(f.combo, "x");
         f.Log.clear();
         f.combo->SetItemIndex(0);
     },
     {}, Combo, "0,Alpha"},
    {"picking an item fires", [](EventForm& f) { User::Pick(f.combo, 2); }, {"combo:OnChange(2,Gamma)"}, Combo,
     "2,Gamma"},
    {"typing into a combo box fires per character; an item's text in any case selects it",
     [](EventForm& f) {
         // Index -1 empties the text, so the logged texts run "b", "bE", "bEt" and "bEta". Only
         // the last matches "Beta", ignoring case, which selects index 1.
         f.combo->SetItemIndex(-1);
         User::Type(f.combo, "bEta");
     },
     {"combo:OnChange(-1,b)", "combo:OnChange(-1,bE)", "combo:OnChange(-1,bEt)", "combo:OnChange(1,bEta)"}, Combo,
     "1,bEta"},
    {"typing a text that is no item leaves -1",
     [](EventForm& f) {
         // After picking, the text is "Alpha". Clearing Log drops that pick's entry, and the typed
         // "x" is appended to "Alpha".
         User::Pick(f.combo, 0);
         f.Log.clear();
         User::Type(f.combo, "x");
     },
     {"combo:OnChange(-1,Alphax)"}, Combo, "-1,Alphax"},
    {"clearing the items gives -1 and no text, without an event",
     [](EventForm& f) {
         // Selecting first shows that Clear also drops an existing selection and its text.
         f.combo->SetItemIndex(1);
         f.combo->Items().Clear();
     },
     {}, Combo, "-1,"},
    {"the initial text may differ from every item",
     [](EventForm& f) {
         // The text is set after an item is selected, so the index falls back to -1.
         f.combo->SetItemIndex(1);
         f.combo->SetText("All");
     },
     {}, Combo, "-1,All"},
    {"adding lines selects none", [](EventForm& f) { f.list->Items().Add("four"); }, {}, List,
     "-1,one|two|three|four"},
    {"setting the selected line fires nothing", [](EventForm& f) { f.list->SetItemIndex(1); }, {}, List,
     "1,one|two|three"},
    {"replacing the selected line keeps it selected",
     [](EventForm& f) {
         // Put replaces the selected line in place, and the index stays 1.
         f.list->SetItemIndex(1);
         f.list->Items().Put(1, "TWO");
     },
     {}, List, "1,one|TWO|three"},
    {"clearing the lines leaves none selected",
     [](EventForm& f) {
         // Selection before Clear, so the -1 comes from clearing.
         f.list->SetItemIndex(1);
         f.list->Items().Clear();
     },
     {}, List, "-1,"},
    {"clicking a line selects it, then fires", [](EventForm& f) { User::ClickLine(f.list, 2); },
     {"list:OnClick(2,one|two|three)"}, List, "2,one|two|three"},
    {"clicking empty space keeps the selection and fires",
     [](EventForm& f) {
         // The selection set by program stays 0 through the click on empty space.
         f.list->SetItemIndex(0);
         User::ClickEmpty(f.list);
     },
     {"list:OnClick(0,one|two|three)"}, List, "0,one|two|three"},
    {"clicking empty space with no line selected fires with -1", [](EventForm& f) { User::ClickEmpty(f.list); },
     {"list:OnClick(-1,one|two|three)"}, List, "-1,one|two|three"},
    {"clicking a tree node selects it, then fires", [](EventForm& f) { User::ClickNode(f.tree, f.leafA); },
     {"tree:OnClick(3,a)"}, Tree, "3,a"},
    {"clicking empty tree space keeps the selection and fires",
     [](EventForm& f) {
         // The first click logs an entry, and clearing Log keeps only the second click's entry.
         User::ClickNode(f.tree, f.root);
         f.Log.clear();
         User::ClickEmpty(f.tree);
     },
     {"tree:OnClick(3,root)"}, Tree, "3,root"},
    {"clearing and filling the tree selects nothing",
     [](EventForm& f) {
         // The click selects leafA before Clear removes it.
         User::ClickNode(f.tree, f.leafA);
         f.Log.clear();
         f.tree->Items().Clear();
         // The inner AddChild makes a top-level "new" node and the outer one adds "child" under
         // it, giving two nodes and no selection: "2,-".
         f.tree->Items().AddChild(f.tree->Items().AddChild(nullptr, "new"), "child");
     },
     {}, Tree, "2,-"},
    KeyAfterTabbingIntoTree("with no tree line selected, Down selects the first line and fires nothing", "Down",
                            "3,root"),
    KeyAfterTabbingIntoTree("with no tree line selected, Up selects the first line", "Up", "3,root"),
    KeyAfterTabbingIntoTree("with no tree line selected, Home selects the first line", "Home", "3,root"),
    KeyAfterTabbingIntoTree("with no tree line selected, End selects the last line", "End", "3,b"),
    {"after a click on empty tree space with no line selected, End selects the last line",
     [](EventForm& f) {
         // This click leaves no line selected. End then behaves as it does after tabbing in.
         User::ClickEmpty(f.tree);
         f.Log.clear();
         User::PressKey(f.tree, "End");
     },
     {}, Tree, "3,b"},
    {"a key that moves in the tree selects the line it moves to and fires nothing",
     [](EventForm& f) {
         // The Down key, after root is selected, moves the selection to "a" without logging.
         User::ClickNode(f.tree, f.root);
         f.Log.clear();
         User::PressKey(f.tree, "Down");
     },
     {}, Tree, "3,a"},
    {"* opens the current tree line and every line below it",
     [](EventForm& f) {
         // Adds "a1" under "a", so "a" has a child that "*" can open. "a1" has no children, so it
         // does not appear among the open lines.
         f.tree->Items().AddChild(f.leafA, "a1");
         User::ClickNode(f.tree, f.root);
         f.Log.clear();
         User::PressKey(f.tree, "*");
     },
     {}, OpenTreeLines, "root|a"},
    {"setting the active page fires nothing", [](EventForm& f) { f.pages->SetActivePage(f.sheets[2]); }, {}, Page,
     "2"},
    {"choosing a tab fires", [](EventForm& f) { User::ChooseTab(f.pages, f.sheets[1]); }, {"pages:OnChange(1)"},
     Page, "1"},
    {"choosing the tab in front fires nothing", [](EventForm& f) { User::ChooseTab(f.pages, f.sheets[0]); }, {},
     Page, "0"},
    {"clicking an image fires", [](EventForm& f) { User::Click(f.image); }, {"image:OnClick"}, EditText, "ab"},
    {"clicking a button fires", [](EventForm& f) { User::Click(f.button); }, {"button:OnClick"}, EditText, "ab"},
    {"choosing a menu item fires", [](EventForm& f) { User::Click(f.mi_save); }, {"save:OnClick"}, EditText, "ab"},
    {"a menu shortcut fires its item", [](EventForm& f) { User::PressShortCut(&f, "Ctrl+A"); }, {"open:OnClick"},
     EditText, "ab"},
    {"Enter presses the default button", [](EventForm& f) { User::PressEnter(&f); }, {"button:OnClick"}, EditText,
     "ab"},
};

// ScriptedTest supplies the scripted user and application, and WithParamInterface feeds each
// EventCase row to the test.
class EventRules : public Testing::ScriptedTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventRules, FireAsTheEditorsExpect)
{
    const EventCase& row = GetParam();
    // Every row gets its own form, created here.
    Application.CreateForm(TheEventForm);
    row.act(*TheEventForm);
    // Compares the whole Log vector, so any extra, missing or reordered event fails the row.
    EXPECT_EQ(TheEventForm->Log, row.events);
    EXPECT_EQ(row.state(*TheEventForm), row.expectedState);
}

// Runs FireAsTheEditorsExpect once per row of EventCases.
INSTANTIATE_TEST_SUITE_P(Controls, EventRules, ::testing::ValuesIn(EventCases));

class StaleNode : public Testing::ScriptedTest {};

TEST_F(StaleNode, AClickOnANodeFromBeforeAClearIsRefusedUnread)
{
    Application.CreateForm(TheEventForm);
    // Keeps a pointer to a node that Clear then removes.
    TTreeNode* gone = TheEventForm->leafA;
    TheEventForm->tree->Items().Clear();
    TheEventForm->tree->Items().AddChild(nullptr, "new");
    std::vector<std::string> problems;
    {
        // While this host is in scope, it collects reported problems instead of failing. The block
        // ends it before the checks below run.
        Testing::ScriptHost collecting([&](const std::string& problem) { problems.push_back(problem); });
        // Both the removed node and a null node must be refused.
        User::ClickNode(TheEventForm->tree, gone);
        User::ClickNode(TheEventForm->tree, nullptr);
    }
    // One identical message for each of the two refused clicks.
    EXPECT_EQ(problems, std::vector<std::string>(2, "cannot click a node that is not in the tree view"));
    // A refused click runs no handler.
    EXPECT_TRUE(TheEventForm->Log.empty());
}

}  // namespace

// Real Qt input on a shown window and the test actions of User agree: each
// action, done once through User and once as real mouse and keys, fires the
// same events in the same order and leaves the same state.
#include "EventForm.h"

#include "windowing/TabbedPages.h"
#include "windowing/testing/ScriptedTest.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace Windowing;
using Windowing::Testing::User;

namespace {

using Log = std::vector<std::string>;
using Act = std::function<void(EventForm&)>;

// Filled by Application.CreateForm at the start of every Run and in Keyboard::SetUp, so each case
// and each test acts on a newly created form; helpers below take the form as a parameter instead
// of reading this.
EventForm* TheForm = nullptr;

void ClickAt(QWidget* widget, QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             Qt::MouseButton button = Qt::LeftButton)
{
    // QTest::mouseClick sends a press and a release at `point`, which is in the coordinates of
    // `widget` itself; for item views that widget must be the viewport, not the view.
    QTest::mouseClick(widget, button, modifiers, point);
}

void Click(const TControl* control)
{
    // The middle of the control's own rectangle, so the click lands inside it whatever its size.
    ClickAt(control->Widget(), control->Widget()->rect().center());
}

// The round mark of a check box or radio button.
void ClickMark(const TControl* control)
{
    // x of 6 pixels sits inside the mark at the left edge, and y is half the control's height, so
    // a control 17 pixels high is clicked at (6, 8); the centre could fall on the caption instead.
    ClickAt(control->Widget(), QPoint(6, control->Height() / 2));
}

void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Keys go to whichever widget holds the focus when this runs, so every case's setUp must first
    // put the focus where the key is meant to land.
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
}

void Keys(const char* text)
{
    // Each character is one press and release carrying its own text, so the widget inserts exactly
    // that character and its case: "bEta" types b, E, t and a without any Shift key.
    for (const QChar character : QString::fromUtf8(text)) {
        // The key code is the upper-case code of the character, so 'o' is sent as Qt::Key_O with
        // the text "o", as a keyboard would report it.
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, QString(character), Qt::NoModifier);
    }
}

void Focus(const TControl* control)
{
    // A mouse focus reason keeps a QLineEdit from selecting all its text, as it does when the
    // focus comes by Tab, so typing afterwards adds to the text instead of replacing it.
    control->Widget()->setFocus(Qt::MouseFocusReason);
}

// The caret at the end of the text, where a person clicks to add to it.
void FocusAtEnd(const TControl* control)
{
    Focus(control);
    // After End the caret follows the last character, so typing "15" into "ab" gives "ab1" and
    // then "ab15".
    Key(Qt::Key_End);
}

QListWidget& List(EventForm& f) { return f.list->WidgetAs<QListWidget>(); }
QTreeWidget& Tree(EventForm& f) { return f.tree->WidgetAs<QTreeWidget>(); }
QComboBox& Combo(EventForm& f) { return f.combo->WidgetAs<QComboBox>(); }

void ClickLine(EventForm& f, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton)
{
    // visualItemRect is in viewport coordinates, so the click is sent to the viewport; its centre
    // picks the row whatever the row height.
    ClickAt(List(f).viewport(), List(f).visualItemRect(List(f).item(row)).center(), modifiers, button);
}

// The focus in the list, on line `current`, with no line selected.
void NoLineSelected(EventForm& f, int current)
{
    // Index -1 clears the selection before the focus and the current row are set.
    f.list->SetItemIndex(-1);
    Focus(f.list);
    // NoUpdate moves the current row without selecting it; it comes after the focus so the row
    // chosen here is the one current when the case acts.
    List(f).setCurrentRow(current, QItemSelectionModel::NoUpdate);
}

void OneLineNoneSelected(EventForm& f)
{
    // Clearing and adding one item leaves a list whose only line, "one", is current and
    // unselected, so Down must select it and report "list:OnClick(0,one)".
    f.list->Items().Clear();
    f.list->Items().Add("one");
    NoLineSelected(f, 0);
}

void ClickNode(EventForm& f, TTreeNode* node, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The node's QTreeWidgetItem gives the rectangle in viewport coordinates, like ClickLine does
    // for the list.
    ClickAt(Tree(f).viewport(), Tree(f).visualItemRect(&node->QtItem()).center(), modifiers);
}

// The focus in the tree, on `node`, selected.
void SelectTreeLine(EventForm& f, TTreeNode* node)
{
    Focus(f.tree);
    // ClearAndSelect makes `node` both the current item and the only selected one.
    Tree(f).setCurrentItem(&node->QtItem(), 0, QItemSelectionModel::ClearAndSelect);
}

// The focus in the tree, on its last line, with no line selected.
void NoTreeLineSelected(EventForm& f)
{
    Focus(f.tree);
    // The second child of the root becomes current without being selected, so the next key starts
    // from a known line while the selection stays empty.
    Tree(f).setCurrentItem(&f.root->Item(1)->QtItem(), 0, QItemSelectionModel::NoUpdate);
}

// "a" with a closed line of its own, the focus on the top line.
void GrandchildUnderTheTopLine(EventForm& f)
{
    // The new child stays closed under "a", so only "*" (open every line below) can bring it into
    // view.
    f.tree->Items().AddChild(f.leafA, "a1");
    SelectTreeLine(f, f.root);
}

// A line under "a" wider than the tree, scrolled sideways to its end.
void LongLineScrolledToItsEnd(EventForm& f)
{
    f.tree->Items().AddChild(f.leafA, "a line wider than the tree");
    f.leafA->Expand(false);
    // Lets the view lay out the expanded line, so the scroll bar's maximum already counts its
    // width before it is read.
    QApplication::processEvents();
    QScrollBar& sideways = *Tree(f).horizontalScrollBar();
    sideways.setValue(sideways.maximum());
    // Fails the case if the line fits in the tree, since then no sideways scrolling would be
    // tested.
    ASSERT_GT(sideways.value(), 0);
}

// A real click in the middle of the view on the long line, and the wait
// after which Qt scrolls to a clicked item.
void ClickTheLongLineAndWait(EventForm& f)
{
    // The row of the long line gives only the height to click at; its left edge lies off to the
    // left while the view is scrolled.
    const QRect line = Tree(f).visualItemRect(&f.leafA->Item(0)->QtItem());
    // x is half the viewport width, so the click lands on visible text of the long line whatever
    // the scroll position.
    ClickAt(Tree(f).viewport(), QPoint(Tree(f).viewport()->width() / 2, line.center().y()));
    // Longer than the double-click interval, so a delayed scroll to the clicked item has already
    // happened before the position is compared; with a 400 ms interval the wait is 600 ms.
    QTest::qWait(QApplication::doubleClickInterval() + 200);
}

// Acts, then checks that the tree is where it was scrolled sideways before:
// the scripted and the real click could share a fault.
Act KeepingTheTreeSideways(Act act)
{
    return [act = std::move(act)](EventForm& f) {
        // Read before the act so the same check wraps both the scripted and the real click.
        const int before = Tree(f).horizontalScrollBar()->value();
        act(f);
        // EXPECT, not ASSERT, so the events and state of the run are still recorded and compared.
        EXPECT_EQ(Tree(f).horizontalScrollBar()->value(), before);
    };
}

void ClickBelowTheLast(QAbstractItemView& view)
{
    // Five pixels in from the left and the bottom of the viewport, below the last line as long as
    // the lines do not fill the view.
    ClickAt(view.viewport(), QPoint(5, view.viewport()->height() - 5));
}

TabbedPages& Pages(EventForm& f) { return f.pages->WidgetAs<TabbedPages>(); }

// The form's tabs lie in three rows: 0 and 1 in front, 2 and 3 at the top,
// 4 between them.
void ClickTab(EventForm& f, int index)
{
    // A failure returns from this helper without clicking, so the case then fails on its events
    // instead of clicking a tab in an unexpected row.
    ASSERT_EQ(Pages(f).RowCount(), 3);
    ClickAt(&Pages(f), Pages(f).TabRect(index).center());
}

void ChooseFromMenuBar(EventForm& f, TMenuItem* menu, TMenuItem* item)
{
    QMenuBar* bar = f.menu->Bar();
    // The bar's actions are taken to be in the same order as the menu's components, so the
    // position of `menu` among the components picks its action.
    QAction* menuAction = bar->actions().at(static_cast<int>(
        std::find(f.menu->Components().begin(), f.menu->Components().end(), menu) - f.menu->Components().begin()));
    // Clicking the title opens its popup, which must be shown before its actions have geometry to
    // click.
    ClickAt(bar, bar->actionGeometry(menuAction).center());
    QMenu* popup = menuAction->menu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    const std::string caption = item->Caption();
    for (QAction* action : popup->actions()) {
        // Items are found by their caption text, which must match the action's text exactly.
        if (action->text() == QString::fromStdString(caption))
            ClickAt(popup, popup->actionGeometry(action).center());
    }
}

// Serves both as a setUp that prepares nothing and as the scripted side of a real input that
// should do nothing.
void Nothing(EventForm&) {}

// The edit holds the focus as the form closes.
void ClosedWithTheFocusInTheEdit(EventForm& f)
{
    Focus(f.edit);
    // Hiding the form, not destroying it, keeps the edit as the form's focus widget, so showing
    // the form again puts the focus back there.
    f.Widget()->hide();
    // The offscreen platform keeps a hidden window as the active one, and
    // then does not activate it when it shows again; another window taking
    // the focus puts that right, as a window manager does.
    QWidget other;
    other.show();
    // `other` is destroyed when this returns, leaving the form hidden and inactive for the act to
    // show again.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
}

// The form opens modally through the script host, the person types "15"
// and closes it.
void OpenAndTypeByUser(EventForm& f)
{
    Testing::ScriptHost opening;
    // The expectation is registered before ShowModal, which does not return until the form closes;
    // the script runs while the form is shown modally and closes it by its close box.
    opening.ExpectModal(&f, [&f] {
        User::Type(f.edit, "15");
        User::CloseBox(&f);
    });
    f.ShowModal();
}

// The same through the Qt host, with real keys once the window is active;
// a watchdog closes a window that never gets there.
void OpenAndTypeByQt(EventForm& f)
{
    // Without a script host ShowModal shows the window through Qt; the previous host is put back
    // afterwards so the cases after this one still use it.
    THost* previous = Application.SetHost(nullptr);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Keys go to the focus widget, so the poll waits until the form is active and some widget
        // has the focus; stopping the poll first keeps the keys from being sent twice.
        if (QApplication::activeWindow() == f.Widget() && QApplication::focusWidget()) {
            poll.stop();
            Keys("15");
            f.Widget()->close();
        }
    });
    poll.start(5);
    // With the form's widget as context the timer does nothing once that widget is gone, and a
    // 5000 ms limit ends ShowModal if the keys were never sent.
    QTimer::singleShot(5000, f.Widget(), [&f] { f.Widget()->close(); });
    f.ShowModal();
    Application.SetHost(previous);
}

// One row of the table: its name, its preparation, the same input done by the scripted User and by
// real Qt input, and the events the scripted act must log.
struct InputCase {
    const char* action;
    // Run clears the form's log after this, so events it raises are never compared.
    Act setUp;  // before both, untimed: its events are not compared
    Act byUser;
    Act byQt;
    // Checked against the User run only; the Qt run is compared with the User run.
    Log events;
};

// Lets gtest name a failing case by its action text instead of printing the struct's bytes.
void PrintTo(const InputCase& row, std::ostream* out)
{
    *out << row.action;
}

// Keys written like "Down" or "Ctrl+Space", pressed in the list or tree.
template <class View>
InputCase KeyIn(View* EventForm::*view, const char* action, Act setUp, const char* keys, Log events)
{
    // PortableText parses names like "Ctrl+Space" into one combination, key Qt::Key_Space with the
    // Ctrl modifier; [0] takes its first and only combination.
    const QKeyCombination key = QKeySequence::fromString(QString::fromLatin1(keys), QKeySequence::PortableText)[0];
    // `view` points to a member, so f.*view is f.list or f.tree; the scripted side gets the key
    // text unparsed while the real side gets the parsed key.
    return {action, std::move(setUp), [view, keys](EventForm& f) { User::PressKey(f.*view, keys); },
            [key](EventForm&) { Key(key.key(), key.keyboardModifiers()); }, std::move(events)};
}

InputCase KeyInList(const char* action, Act setUp, const char* keys, Log events)
{
    return KeyIn(&EventForm::list, action, std::move(setUp), keys, std::move(events));
}

InputCase KeyInTree(const char* action, Act setUp, const char* keys, Log events)
{
    return KeyIn(&EventForm::tree, action, std::move(setUp), keys, std::move(events));
}

// The same, after the Tab key brought the focus into the view from the
// control before it, which `setUp` focuses with no line selected in the view.
template <class View>
InputCase KeyAfterTabbingInto(View* EventForm::*view, Act setUp, const char* action, const char* keys, Log events)
{
    // Built with KeyIn first, so the keys and events are the same as for a plain key case, and
    // then prefixed by the move into the view.
    const InputCase key = KeyIn(view, action, setUp, keys, std::move(events));
    return {action, setUp,
            [view, byUser = key.byUser](EventForm& f) {
                // The scripted Tab into the view comes before the key, as the real Tab does below.
                User::TabInto(f.*view);
                byUser(f);
            },
            [byQt = key.byQt](EventForm& f) {
                Key(Qt::Key_Tab);
                byQt(f);
            },
            key.events};
}

InputCase KeyAfterTabbingIntoList(const char* action, const char* keys, Log events)
{
    // The selection is cleared first and the focus set on the combo box, the control before the
    // list in tab order, so the Tab lands in the list.
    const auto noneSelected = [](EventForm& f) {
        f.list->SetItemIndex(-1);
        Focus(f.combo);
    };
    return KeyAfterTabbingInto(&EventForm::list, noneSelected, action, keys, std::move(events));
}

// A fresh form's tree has no line selected.
InputCase KeyAfterTabbingIntoTree(const char* action, const char* keys, Log events)
{
    // The list comes before the tree in tab order, and a new tree has no selection, so only the
    // focus needs placing.
    return KeyAfterTabbingInto(&EventForm::tree, [](EventForm& f) { Focus(f.list); }, action, keys, std::move(events));
}

const InputCase InputCases[] = {
    {"click a line", Nothing, [](EventForm& f) { User::ClickLine(f.list, 1); }, [](EventForm& f) { ClickLine(f, 1); },
     {"list:OnClick(1,one|two|three)"}},
    {"click empty list space: the selection stays", [](EventForm& f) { f.list->SetItemIndex(0); },
     [](EventForm& f) { User::ClickEmpty(f.list); }, [](EventForm& f) { ClickBelowTheLast(List(f)); },
     {"list:OnClick(0,one|two|three)"}},
    {"Ctrl+click the selected line", [](EventForm& f) { f.list->SetItemIndex(1); },
     [](EventForm& f) { User::ClickLine(f.list, 1); }, [](EventForm& f) { ClickLine(f, 1, Qt::ControlModifier); },
     {"list:OnClick(1,one|two|three)"}},
    {"a right click on a line does nothing", Nothing, Nothing,
     [](EventForm& f) { ClickLine(f, 2, Qt::NoModifier, Qt::RightButton); }, {}},
    {"Down arrow in a list", [](EventForm& f) { f.list->SetItemIndex(0); Focus(f.list); },
     [](EventForm& f) { User::ClickLine(f.list, 1); }, [](EventForm&) { Key(Qt::Key_Down); },
     {"list:OnClick(1,one|two|three)"}},
    KeyInList("Down arrow on the last line changes nothing",
              [](EventForm& f) { f.list->SetItemIndex(2); Focus(f.list); }, "Down", {}),
    KeyInList("Down in a one-line list with no line selected selects it", OneLineNoneSelected, "Down",
              {"list:OnClick(0,one)"}),
    KeyInList("Down with no line selected selects the first line", [](EventForm& f) { NoLineSelected(f, 1); },
              "Down", {"list:OnClick(0,one|two|three)"}),
    KeyInList("Up with no line selected selects the first line", [](EventForm& f) { NoLineSelected(f, 2); }, "Up",
              {"list:OnClick(0,one|two|three)"}),
    KeyInList("End with no line selected selects the last line", [](EventForm& f) { NoLineSelected(f, 2); }, "End",
              {"list:OnClick(2,one|two|three)"}),
    KeyInList("Space selects the current line", [](EventForm& f) { NoLineSelected(f, 1); }, "Space",
              {"list:OnClick(1,one|two|three)"}),
    KeyInList("Ctrl+Space deselects the selected line", [](EventForm& f) { f.list->SetItemIndex(1); Focus(f.list); },
              "Ctrl+Space", {"list:OnClick(-1,one|two|three)"}),
    {"type-ahead selects the current line", [](EventForm& f) { NoLineSelected(f, 0); },
     [](EventForm& f) { User::Type(f.list, "o"); }, [](EventForm&) { Keys("o"); }, {"list:OnClick(0,one|two|three)"}},
    {"type-ahead moves from line to line", [](EventForm& f) { NoLineSelected(f, 0); },
     [](EventForm& f) { User::Type(f.list, "th"); }, [](EventForm&) { Keys("th"); },
     {"list:OnClick(1,one|two|three)", "list:OnClick(2,one|two|three)"}},
    KeyAfterTabbingIntoList("Tab into a list with no line selected, then Space", "Space",
                            {"list:OnClick(0,one|two|three)"}),
    KeyAfterTabbingIntoList("Tab into a list with no line selected, then Home", "Home",
                            {"list:OnClick(0,one|two|three)"}),
    {"click a tree node", Nothing, [](EventForm& f) { User::ClickNode(f.tree, f.leafA); },
     [](EventForm& f) { ClickNode(f, f.leafA); }, {"tree:OnClick(3,a)"}},
    {"click empty tree space: the selection stays", [](EventForm& f) { User::ClickNode(f.tree, f.root); },
     [](EventForm& f) { User::ClickEmpty(f.tree); }, [](EventForm& f) { ClickBelowTheLast(Tree(f)); },
     {"tree:OnClick(3,root)"}},
    {"Ctrl+click the selected tree node", [](EventForm& f) { User::ClickNode(f.tree, f.leafA); },
     [](EventForm& f) { User::ClickNode(f.tree, f.leafA); },
     [](EventForm& f) { ClickNode(f, f.leafA, Qt::ControlModifier); }, {"tree:OnClick(3,a)"}},
    KeyAfterTabbingIntoTree("Tab into a tree with no line selected, then Down", "Down", {}),
    KeyAfterTabbingIntoTree("Tab into a tree with no line selected, then Up", "Up", {}),
    KeyAfterTabbingIntoTree("Tab into a tree with no line selected, then Home", "Home", {}),
    KeyAfterTabbingIntoTree("Tab into a tree with no line selected, then End", "End", {}),
    KeyInTree("Down with no tree line selected selects the first line", NoTreeLineSelected, "Down", {}),
    KeyInTree("End with no tree line selected selects the last line in view", NoTreeLineSelected, "End", {}),
    KeyInTree("End after a click on empty tree space", [](EventForm& f) { ClickBelowTheLast(Tree(f)); }, "End", {}),
    KeyInTree("Down in a tree", [](EventForm& f) { SelectTreeLine(f, f.leafA); }, "Down", {}),
    KeyInTree("* opens the current tree line and every line below it", GrandchildUnderTheTopLine, "*", {}),
    {"click a tree line scrolled sideways: the view stays", LongLineScrolledToItsEnd,
     KeepingTheTreeSideways([](EventForm& f) { User::ClickNode(f.tree, f.leafA->Item(0)); }),
     KeepingTheTreeSideways(ClickTheLongLineAndWait), {"tree:OnClick(4,a line wider than the tree)"}},
    {"type into an edit", [](EventForm& f) { FocusAtEnd(f.edit); }, [](EventForm& f) { User::Type(f.edit, "15"); },
     [](EventForm&) { Keys("15"); }, {"edit:OnChange(ab1)", "edit:OnChange(ab15)"}},
    {"Shift+Tab into an edit selects its text: typing replaces it", [](EventForm& f) { Focus(f.check); },
     [](EventForm& f) {
         // Shift+Tab from the check box reaches the edit, so the scripted side tabs into the edit
         // the same way, which selects its text.
         User::TabInto(f.edit);
         User::Type(f.edit, "15");
     },
     [](EventForm&) {
         Key(Qt::Key_Backtab, Qt::ShiftModifier);
         // The selected text is replaced, so the log shows "1" and then "15", not "ab1".
         Keys("15");
     },
     {"edit:OnChange(1)", "edit:OnChange(15)"}},
    {"a click in an edit selects nothing: typing adds to the text",
     [](EventForm& f) {
         Focus(f.check);
         // The setUp leaves the edit focused with all of its text selected, so the click below
         // must clear that selection for typing to add.
         Key(Qt::Key_Backtab, Qt::ShiftModifier);
     },
     [](EventForm& f) {
         User::Click(f.edit);
         User::Type(f.edit, "15");
     },
     [](EventForm& f) {
         // The middle of the edit lies past the end of the short text "ab", so the caret goes to
         // its end and typing gives "ab1" and "ab15".
         Click(f.edit);
         Keys("15");
     },
     {"edit:OnChange(ab1)", "edit:OnChange(ab15)"}},
    {"a form that opens with the focus in an edit selects its text: typing replaces it",
     ClosedWithTheFocusInTheEdit, OpenAndTypeByUser, OpenAndTypeByQt, {"edit:OnChange(1)", "edit:OnChange(15)"}},
    {"type a character that no byte stands for", [](EventForm& f) { FocusAtEnd(f.edit); },
     [](EventForm& f) { User::Type(f.edit, "\xE9?"); }, [](EventForm&) { Keys("é\u0142"); },
     {"edit:OnChange(ab\xE9)", "edit:OnChange(ab\xE9?)"}},
    {"Backspace in an edit", [](EventForm& f) { FocusAtEnd(f.edit); },
     [](EventForm& f) { User::Backspace(f.edit, 2); },
     [](EventForm&) {
         Key(Qt::Key_Backspace);
         // Two presses from the end remove "b" and then "a", logging "a" and then an empty text.
         Key(Qt::Key_Backspace);
     },
     {"edit:OnChange(a)", "edit:OnChange()"}},
    {"paste over the whole text", [](EventForm& f) { Focus(f.edit); },
     [](EventForm& f) { User::Paste(f.edit, "xyz"); },
     [](EventForm&) {
         // Set before the keys, so Ctrl+V pastes exactly "xyz".
         QApplication::clipboard()->setText("xyz");
         Key(Qt::Key_Home);
         // Focus by the mouse selected nothing, so Home and then Shift+End select the whole text,
         // and the paste replaces it in one change.
         Key(Qt::Key_End, Qt::ShiftModifier);
         Key(Qt::Key_V, Qt::ControlModifier);
     },
     {"edit:OnChange(xyz)"}},
    {"type into a combo box",
     [](EventForm& f) {
         // With no item chosen, each typed prefix logs index -1 until the text equals an item;
         // "bEta" is matched to item 1 regardless of case while the typed case is kept.
         f.combo->SetItemIndex(-1);
         Focus(f.combo);
     },
     [](EventForm& f) { User::Type(f.combo, "bEta"); }, [](EventForm&) { Keys("bEta"); },
     {"combo:OnChange(-1,b)", "combo:OnChange(-1,bE)", "combo:OnChange(-1,bEt)", "combo:OnChange(1,bEta)"}},
    {"leave a combo box after typing an item's text",
     [](EventForm& f) {
         f.combo->SetItemIndex(-1);
         Focus(f.combo);
     },
     [](EventForm& f) { User::Type(f.combo, "Gamma"); },
     [](EventForm& f) {
         Keys("Gamma");
         // Moving the focus away after typing must add no further change, since the scripted side
         // only types and both logs end at (2,Gamma).
         Focus(f.edit);
     },
     {"combo:OnChange(-1,G)", "combo:OnChange(-1,Ga)", "combo:OnChange(-1,Gam)", "combo:OnChange(-1,Gamm)",
      "combo:OnChange(2,Gamma)"}},
    {"Down arrow on a closed combo box",
     [](EventForm& f) {
         f.combo->SetItemIndex(0);
         // Starting from item 0, so Down picks item 1, "Beta", as the scripted Pick does.
         Focus(f.combo);
     },
     [](EventForm& f) { User::Pick(f.combo, 1); }, [](EventForm&) { Key(Qt::Key_Down); },
     {"combo:OnChange(1,Beta)"}},
    {"pick from the drop-down list", Nothing, [](EventForm& f) { User::Pick(f.combo, 2); },
     [](EventForm& f) {
         Combo(f).showPopup();
         QAbstractItemView* view = Combo(f).view();
         // The drop-down is a separate window that must be shown before its rows have rectangles
         // to click.
         ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
         // Row 2 of the popup's model, clicked at its centre in viewport coordinates.
         ClickAt(view->viewport(), view->visualRect(view->model()->index(2, 0)).center());
     },
     {"combo:OnChange(2,Gamma)"}},
    {"Enter in a combo box presses the default button", [](EventForm& f) { Focus(f.combo); },
     [](EventForm& f) { User::PressEnter(&f); }, [](EventForm&) { Key(Qt::Key_Return); }, {"button:OnClick"}},
    {"click another tab in the front row", Nothing, [](EventForm& f) { User::ChooseTab(f.pages, f.sheets[1]); },
     [](EventForm& f) { ClickTab(f, 1); }, {"pages:OnChange(1)"}},
    {"click a tab in the middle row", Nothing, [](EventForm& f) { User::ChooseTab(f.pages, f.sheets[4]); },
     [](EventForm& f) { ClickTab(f, 4); }, {"pages:OnChange(4)"}},
    {"click a tab in the top row", Nothing, [](EventForm& f) { User::ChooseTab(f.pages, f.sheets[2]); },
     [](EventForm& f) { ClickTab(f, 2); }, {"pages:OnChange(2)"}},
    {"click the tab in front", Nothing, [](EventForm& f) { User::ChooseTab(f.pages, f.sheets[0]); },
     [](EventForm& f) { ClickTab(f, 0); }, {}},
    {"a press on a tab takes the focus from an edit: Ctrl+Tab and Right go on", [](EventForm& f) { Focus(f.edit); },
     [](EventForm& f) {
         User::ChooseTab(f.pages, f.sheets[1]);
         User::ChooseTab(f.pages, f.sheets[2]);
         // Three tab changes in order, matching the click on tab 1 and then Ctrl+Tab and Right
         // below.
         User::ChooseTab(f.pages, f.sheets[3]);
     },
     [](EventForm& f) {
         ClickTab(f, 1);
         // These keys reach the pages only because the click on tab 1 moved the focus there from
         // the edit.
         Key(Qt::Key_Tab, Qt::ControlModifier);
         Key(Qt::Key_Right);
     },
     {"pages:OnChange(1)", "pages:OnChange(2)", "pages:OnChange(3)"}},
    {"a press on the tab in front takes the focus from an edit", [](EventForm& f) { Focus(f.edit); },
     [](EventForm& f) { User::ChooseTab(f.pages, f.sheets[1]); },
     [](EventForm& f) {
         // Tab 0 is already in front, so the click changes no tab and only moves the focus from
         // the edit to the pages, which Right then acts on.
         ClickTab(f, 0);
         Key(Qt::Key_Right);
     },
     {"pages:OnChange(1)"}},
    {"Ctrl+Tab on the pages chooses the next tab", [](EventForm& f) { Focus(f.pages); },
     [](EventForm& f) { User::ChooseTab(f.pages, f.sheets[1]); },
     [](EventForm&) { Key(Qt::Key_Tab, Qt::ControlModifier); }, {"pages:OnChange(1)"}},
    {"Ctrl+Shift+Tab from the first tab chooses the last", [](EventForm& f) { Focus(f.pages); },
     [](EventForm& f) { User::ChooseTab(f.pages, f.sheets[4]); },
     [](EventForm&) { Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); }, {"pages:OnChange(4)"}},
    {"Right arrow on the tabs chooses the next tab", [](EventForm& f) { Focus(f.pages); },
     [](EventForm& f) { User::ChooseTab(f.pages, f.sheets[1]); }, [](EventForm&) { Key(Qt::Key_Right); },
     {"pages:OnChange(1)"}},
    {"click a check box", Nothing, [](EventForm& f) { User::Click(f.check); },
     [](EventForm& f) { ClickMark(f.check); }, {"check:OnClick(1)"}},
    {"Space on a check box", [](EventForm& f) { Focus(f.check); }, [](EventForm& f) { User::Click(f.check); },
     [](EventForm&) { Key(Qt::Key_Space); }, {"check:OnClick(1)"}},
    {"click an unchecked radio button", Nothing, [](EventForm& f) { User::Click(f.radioA2); },
     [](EventForm& f) { ClickMark(f.radioA2); }, {"A2:OnClick(0110)"}},
    {"click the checked radio button", Nothing, [](EventForm& f) { User::Click(f.radioA1); },
     [](EventForm& f) { ClickMark(f.radioA1); }, {}},
    {"Down arrow in a radio group checks the next button", [](EventForm& f) { Focus(f.radioA1); },
     [](EventForm& f) { User::Click(f.radioA2); }, [](EventForm&) { Key(Qt::Key_Down); }, {"A2:OnClick(0110)"}},
    {"Up arrow from the first radio button goes round to the last", [](EventForm& f) { Focus(f.radioB1); },
     [](EventForm& f) { User::Click(f.radioB2); }, [](EventForm&) { Key(Qt::Key_Up); }, {"B2:OnClick(1001)"}},
    {"click an image", Nothing, [](EventForm& f) { User::Click(f.image); }, [](EventForm& f) { Click(f.image); },
     {"image:OnClick"}},
    {"click a button", Nothing, [](EventForm& f) { User::Click(f.button); }, [](EventForm& f) { Click(f.button); },
     {"button:OnClick"}},
    {"Enter in an edit presses the default button", [](EventForm& f) { Focus(f.edit); },
     [](EventForm& f) { User::PressEnter(&f); }, [](EventForm&) { Key(Qt::Key_Return); }, {"button:OnClick"}},
    {"Escape presses the cancel button", [](EventForm& f) { Focus(f.edit); },
     [](EventForm& f) { User::PressEscape(&f); }, [](EventForm&) { Key(Qt::Key_Escape); }, {"cancel:OnClick"}},
    {"a menu shortcut while an edit has the focus", [](EventForm& f) { Focus(f.edit); },
     [](EventForm& f) { User::PressShortCut(&f, "Ctrl+A"); }, [](EventForm&) { Key(Qt::Key_A, Qt::ControlModifier); },
     {"open:OnClick"}},
    {"choose a menu item", Nothing, [](EventForm& f) { User::Click(f.mi_save); },
     [](EventForm& f) { ChooseFromMenuBar(f, f.mi_file, f.mi_save); }, {"save:OnClick"}},
    {"the close box of the main form", Nothing, [](EventForm& f) { User::CloseBox(&f); },
     [](EventForm& f) { f.Widget()->close(); }, {}},
};

// What a run leaves behind: the events logged after setUp and the form's state text.
struct Outcome {
    Log events;
    std::string state;
};

class RealInput : public Testing::ScriptedTest, public ::testing::WithParamInterface<InputCase> {
protected:
    // Acts on a fresh, shown and active form.
    static Outcome Run(const InputCase& row, const Act& act)
    {
        // Each run creates its own form, so the User run and the Qt run start from the same state.
        Application.CreateForm(TheForm);
        QWidget* window = TheForm->Widget();
        window->show();
        window->activateWindow();
        // EXPECT, not ASSERT, so a window that never becomes active still runs the case and fails
        // on its result.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        row.setUp(*TheForm);
        // Cleared after setUp, so only the events of the act are compared.
        TheForm->Log.clear();
        act(*TheForm);
        // Taken before the forms are destroyed, as both the log and the state belong to the form.
        Outcome outcome{TheForm->Log, TheForm->State()};
        Application.DestroyForms();
        return outcome;
    }
};

TEST_P(RealInput, DoesWhatTheTestActionDoes)
{
    const InputCase& row = GetParam();
    const Outcome byUser = Run(row, row.byUser);
    // The Qt run comes second on a newly created form, so nothing the scripted act did carries
    // over.
    const Outcome byQt = Run(row, row.byQt);
    // Only the User run is checked against the row's list; the Qt run must match the User run,
    // events and state alike.
    EXPECT_EQ(byUser.events, row.events);
    EXPECT_EQ(byQt.events, byUser.events);
    EXPECT_EQ(byQt.state, byUser.state);
}

// One test per row of InputCases; PrintTo shows the row's action in failure messages.
INSTANTIATE_TEST_SUITE_P(Actions, RealInput, ::testing::ValuesIn(InputCases));

}  // namespace

namespace {

class Keyboard : public Testing::ScriptedTest {
protected:
    void SetUp() override
    {
        Application.CreateForm(TheForm);
        TheForm->Widget()->show();
        TheForm->Widget()->activateWindow();
        // ASSERT in SetUp stops the test before it sends keys to a window that is not active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(TheForm->Widget()));
    }
};

TEST_F(Keyboard, TabReachesOnlyTheCheckedRadioButtonOfEachGroup)
{
    // Checks the second button of group A, so Tab must land on it and not on the first.
    User::Click(TheForm->radioA2);
    Focus(TheForm->check);
    std::vector<QWidget*> reached;
    for (int i = 0; i < 3; ++i) {
        Key(Qt::Key_Tab);
        // Each Tab's target is recorded before the next Tab, so the order of the chain is kept.
        reached.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(reached[0], TheForm->radioA2->Widget());
    EXPECT_EQ(reached[1], TheForm->radioB1->Widget());
    // The third Tab must leave group B, since only its checked button, B1, is in the tab chain.
    EXPECT_NE(reached[2], TheForm->radioB2->Widget());
}

TEST_F(Keyboard, ATextThatTheProgramSetsShowsFromItsStart)
{
    // 40 pixels wide, narrower than the ten digits set below.
    TheForm->edit->SetBounds(8, 8, 40, 21);
    TheForm->edit->SetText("2147483647");
    auto& line = TheForm->edit->WidgetAs<QLineEdit>();
    // Grabbing renders the widget, so its layout and scroll offset are up to date before the
    // position is queried.
    line.grab();
    // A point 3 pixels inside the left edge maps to position 0 only if the text shows from its
    // first character rather than scrolled to its end.
    EXPECT_EQ(line.cursorPositionAt(QPoint(line.contentsRect().left() + 3, line.height() / 2)), 0);
}

}  // namespace

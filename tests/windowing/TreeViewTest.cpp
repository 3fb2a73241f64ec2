// A tree of any depth can be filled, opened, cleared and destroyed: none of
// it goes one stack frame per level, and no line opens deeper than the
// tree's depth limit, however the person or the program asks. Every line in
// view can be read whole, and the view keeps its place sideways while the
// person clicks and scrolls.
#include "windowing/Windowing.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace Windowing;

namespace {

// Deeper than Qt's own deletion of an item's children, one frame per level,
// survives.
constexpr int ChainDepth = 250000;

TTreeNode* AddChain(TTreeView& tree, int depth)
{
    TTreeNode* top = tree.Items().AddChild(nullptr, "top");
    TTreeNode* last = top;
    for (int i = 1; i < depth; ++i)
        last = tree.Items().AddChild(last, "level");
    return top;
}

TEST(TreeView, AVeryDeepTreeOpensToItsDepthLimitClearsAndGoes)
{
    auto form = std::make_unique<TForm>();
    auto* tree = new TTreeView(form.get());
    AddChain(*tree, ChainDepth)->Expand(true);
    EXPECT_TRUE(tree->Items().Item(TTreeView::OpenLevels - 1)->Expanded());
    EXPECT_FALSE(tree->Items().Item(TTreeView::OpenLevels)->Expanded());
    tree->Items().Clear();
    EXPECT_EQ(tree->Items().Count(), 0);
    EXPECT_EQ(tree->Items().GetFirstNode(), nullptr);
    AddChain(*tree, ChainDepth);
    form.reset();
}

TEST(TreeView, OpeningABranchOpensEveryItemBelowThatHasItems)
{
    TForm form;
    auto* tree = new TTreeView(&form);
    TTreeNode* top = tree->Items().AddChild(nullptr, "top");
    TTreeNode* middle = tree->Items().AddChild(top, "middle");
    TTreeNode* leaf = tree->Items().AddChild(middle, "leaf");
    TTreeNode* other = tree->Items().AddChild(nullptr, "other");
    tree->Items().AddChild(other, "child");
    top->Expand(true);
    EXPECT_TRUE(top->Expanded());
    EXPECT_TRUE(middle->Expanded());
    EXPECT_FALSE(leaf->Expanded());
    EXPECT_FALSE(other->Expanded());
    EXPECT_EQ(leaf->Parent(), middle);
    EXPECT_EQ(top->Item(0), middle);
    EXPECT_EQ(tree->Items().Item(4)->Text(), "child");
}

// Ways to open a line, each on the line at the depth limit, in view.
struct OpenCase {
    const char* way;
    std::function<void(TTreeView& tree, TTreeNode& line)> open;
};

void PrintTo(const OpenCase& row, std::ostream* out)
{
    *out << row.way;
}

QTreeWidget& View(TTreeView& tree)
{
    return tree.WidgetAs<QTreeWidget>();
}

// Where the line's expand mark is, in the indentation left of its text.
QPoint MarkOf(TTreeView& tree, TTreeNode& line)
{
    const QRect text = View(tree).visualItemRect(&line.QtItem());
    return {text.left() - View(tree).indentation() / 2, text.center().y()};
}

void PressOn(TTreeView& tree, TTreeNode& line, Qt::Key key)
{
    View(tree).setCurrentItem(&line.QtItem());
    QTest::keyClick(&View(tree), key);
}

const OpenCase OpenCases[] = {
    {"* on the top line",
     [](TTreeView& tree, TTreeNode&) { PressOn(tree, *tree.Items().GetFirstNode(), Qt::Key_Asterisk); }},
    {"* on the line", [](TTreeView& tree, TTreeNode& line) { PressOn(tree, line, Qt::Key_Asterisk); }},
    {"Right on the line", [](TTreeView& tree, TTreeNode& line) { PressOn(tree, line, Qt::Key_Right); }},
    {"+ on the line", [](TTreeView& tree, TTreeNode& line) { PressOn(tree, line, Qt::Key_Plus); }},
    {"a click on its mark",
     [](TTreeView& tree, TTreeNode& line) {
         QTest::mouseClick(View(tree).viewport(), Qt::LeftButton, Qt::NoModifier, MarkOf(tree, line));
     }},
    {"Expand", [](TTreeView&, TTreeNode& line) { line.Expand(false); }},
    {"Expand of the top line with all below",
     [](TTreeView& tree, TTreeNode&) { tree.Items().GetFirstNode()->Expand(true); }},
    {"Qt's expandAll", [](TTreeView& tree, TTreeNode&) { View(tree).expandAll(); }},
};

// A chain deep enough that laying it all out open overflows the stack, in a
// shown window, open down to the line at the depth limit, which is in view.
class DepthLimit : public ::testing::TestWithParam<OpenCase> {
protected:
    static constexpr int Levels = 100000;

    void SetUp() override
    {
        form.SetClientSize(400, 300);
        tree->SetBounds(0, 0, 400, 300);
        AddChain(*tree, Levels);
        for (int level = 0; level < TTreeView::OpenLevels; ++level)
            tree->Items().Item(level)->Expand(false);
        form.Widget()->show();
        QApplication::processEvents();
        QTreeWidget& view = View(*tree);
        view.scrollToItem(&Line().QtItem());
        QApplication::processEvents();
        // Its mark in view too.
        QScrollBar& sideways = *view.horizontalScrollBar();
        sideways.setValue(sideways.value() + view.visualItemRect(&Line().QtItem()).left() - 2 * view.indentation());
        QApplication::processEvents();
    }
    TTreeNode& Line() const { return *tree->Items().Item(TTreeView::OpenLevels); }

    TForm form;
    TTreeView* tree = new TTreeView(&form);
};

TEST_P(DepthLimit, NoLineBelowTheLimitOpens)
{
    GetParam().open(*tree, Line());
    QApplication::processEvents();
    EXPECT_TRUE(Line().Parent()->Expanded());
    EXPECT_FALSE(Line().Expanded());
    EXPECT_FALSE(Line().Item(0)->Expanded());
}

INSTANTIATE_TEST_SUITE_P(Ways, DepthLimit, ::testing::ValuesIn(OpenCases));

// A chain of items, each a level deeper, with lines as long as the tree's
// item captions get: "1: <30 letters> <id>".
TTreeNode* AddLongChain(TTreeView& tree, int depth)
{
    TTreeNode* last = nullptr;
    for (int i = 0; i < depth; ++i)
        last = tree.Items().AddChild(last, "1: " + std::string(30, 'q') + " <" + std::to_string(i) + ">");
    return last;
}

// The tree in a shown window of its own, 200 by 120 pixels.
struct ShownTree {
    ShownTree() : tree(new TTreeView(&form)), widget(tree->WidgetAs<QTreeWidget>())
    {
        tree->SetBounds(0, 0, 200, 120);
        tree->SetIndent(19);
        form.Widget()->show();
    }
    // Where the line's text ends, in the coordinates of the view.
    int LineEnd(const TTreeNode& node) const
    {
        const int margin = widget.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &widget) + 1;
        const int textWidth = widget.fontMetrics().horizontalAdvance(node.QtItem().text(0));
        return widget.visualItemRect(&node.QtItem()).left() + textWidth + 2 * margin;
    }
    bool ShowsWhole(const TTreeNode& node) const
    {
        return LineEnd(node) <= widget.columnViewportPosition(0) + widget.columnWidth(0);
    }
    // Whether some of the line's text is in view.
    bool ShowsSomeOf(const TTreeNode& node) const
    {
        return LineEnd(node) > 0 && widget.visualItemRect(&node.QtItem()).left() < widget.viewport()->width();
    }
    // In the middle of the part of the line's text that is in view.
    QPoint OnText(const TTreeNode& node) const
    {
        const QRect line = widget.visualItemRect(&node.QtItem());
        const int left = std::max(line.left(), 0);
        const int right = std::min(LineEnd(node), widget.viewport()->width());
        return {(left + right) / 2, line.center().y()};
    }
    // A 30-level chain of long lines, opened, with its deepest lines in view.
    TTreeNode* ShowDeepChain()
    {
        TTreeNode* deepest = AddLongChain(*tree, 30);
        tree->Items().GetFirstNode()->Expand(true);
        QApplication::processEvents();
        widget.scrollToBottom();
        QApplication::processEvents();
        return deepest;
    }
    QScrollBar& Sideways() const { return *widget.horizontalScrollBar(); }

    TForm form;
    TTreeView* tree;
    QTreeWidget& widget;
};

TEST(TreeView, EveryLineInViewIsWholeAndTheViewScrollsSidewaysToIt)
{
    ShownTree shown;
    TTreeNode* deepest = AddLongChain(*shown.tree, 30);
    shown.tree->Items().GetFirstNode()->Expand(true);
    QApplication::processEvents();
    EXPECT_TRUE(shown.ShowsWhole(*shown.tree->Items().GetFirstNode()));

    shown.widget.scrollToItem(&deepest->QtItem());
    QApplication::processEvents();
    for (const TTreeNode* node = deepest; node != deepest->Parent()->Parent()->Parent(); node = node->Parent())
        EXPECT_TRUE(shown.ShowsWhole(*node)) << node->Text();
    QScrollBar& sideways = *shown.widget.horizontalScrollBar();
    EXPECT_EQ(sideways.maximum(), shown.widget.columnWidth(0) - shown.widget.viewport()->width());
    sideways.setValue(sideways.maximum());
    EXPECT_LE(shown.LineEnd(*deepest), shown.widget.viewport()->width());
}

void AddShortLines(TTreeView& tree)
{
    TTreeNode* top = tree.Items().AddChild(nullptr, "0: Chat Box <1>");
    tree.Items().AddChild(top, "1: Trade <2>");
    top->Expand(true);
    QApplication::processEvents();
}

TEST(TreeView, ShortLinesFillTheViewWithoutScrollingSideways)
{
    ShownTree shown;
    AddShortLines(*shown.tree);
    EXPECT_EQ(shown.widget.columnWidth(0), shown.widget.viewport()->width());
    EXPECT_EQ(shown.widget.horizontalScrollBar()->maximum(), 0);
}

TEST(TreeView, ANewFillMeasuresItsLinesAfresh)
{
    ShownTree shown;
    shown.ShowDeepChain();
    ASSERT_GT(shown.widget.columnWidth(0), shown.widget.viewport()->width());
    shown.tree->Items().Clear();
    AddShortLines(*shown.tree);
    EXPECT_EQ(shown.widget.columnWidth(0), shown.widget.viewport()->width());
    EXPECT_EQ(shown.Sideways().maximum(), 0);
}

// Qt scrolls to a pressed item once the double-click time has passed.
void WaitPastTheDoubleClickTime()
{
    QTest::qWait(QApplication::doubleClickInterval() + 200);
}

TEST(TreeView, AClickedLineStaysWhereItWasScrolledSideways)
{
    ShownTree shown;
    TTreeNode* deepest = shown.ShowDeepChain();
    shown.Sideways().setValue(shown.Sideways().maximum());
    const int scrolled = shown.Sideways().value();
    // The deepest line, its id at the right edge, then a line three levels
    // up; the start of neither is in view.
    for (TTreeNode* line : {deepest, deepest->Parent()->Parent()->Parent()}) {
        ASSERT_TRUE(shown.ShowsSomeOf(*line)) << line->Text();
        QTest::mouseClick(shown.widget.viewport(), Qt::LeftButton, Qt::NoModifier, shown.OnText(*line));
        WaitPastTheDoubleClickTime();
        EXPECT_TRUE(line->Selected()) << line->Text();
        EXPECT_EQ(shown.Sideways().value(), scrolled) << line->Text();
    }
    EXPECT_LE(shown.LineEnd(*deepest), shown.widget.viewport()->width());
}

// Moving from line to line with the keys brings the new line into view.
TEST(TreeView, MovingToALineMovesSidewaysOnlyWhenNoneOfItShows)
{
    ShownTree shown;
    TTreeNode* deepest = shown.ShowDeepChain();
    const QTreeWidgetItem& top = shown.tree->Items().GetFirstNode()->QtItem();
    shown.widget.setCurrentItem(&deepest->QtItem());
    shown.Sideways().setValue(shown.Sideways().maximum());
    const int scrolled = shown.Sideways().value();
    QTest::keyClick(&shown.widget, Qt::Key_Up);
    EXPECT_EQ(shown.widget.currentItem(), &deepest->Parent()->QtItem());
    EXPECT_EQ(shown.Sideways().value(), scrolled);

    QTest::keyClick(&shown.widget, Qt::Key_Home);
    EXPECT_EQ(shown.widget.visualItemRect(&top).left(), 0);

    // A line wider than the view shows from its start.
    shown.Sideways().setValue(0);
    QTest::keyClick(&shown.widget, Qt::Key_End);
    EXPECT_EQ(shown.widget.visualItemRect(&deepest->QtItem()).left(), 0);

    // One that fits shows whole, moved no further.
    shown.tree->SetBounds(0, 0, 300, 120);
    QTest::keyClick(&shown.widget, Qt::Key_Home);
    shown.Sideways().setValue(0);
    QTest::keyClick(&shown.widget, Qt::Key_End);
    // Within the pixel to which Qt rounds the text's width.
    EXPECT_NEAR(shown.LineEnd(*deepest), shown.widget.viewport()->width(), 1);
}

// One notch of the mouse wheel over the view: up for 1, down for -1.
void TurnTheWheel(QAbstractScrollArea& view, int notches)
{
    QWidget& viewport = *view.viewport();
    const QPointF at = viewport.rect().center();
    QWheelEvent wheel(at, viewport.mapToGlobal(at), QPoint(), QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&viewport, &wheel);
    QApplication::processEvents();
}

TEST(TreeView, ScrollingUpAndDownNeverMovesTheTextSideways)
{
    ShownTree shown;
    shown.ShowDeepChain();
    shown.Sideways().setValue(shown.Sideways().maximum());
    const int scrolled = shown.Sideways().value();
    QScrollBar& upDown = *shown.widget.verticalScrollBar();
    int width = shown.widget.columnWidth(0);
    for (const int notches : {1, -1}) {
        const int end = notches > 0 ? upDown.minimum() : upDown.maximum();
        while (upDown.value() != end) {
            const int before = upDown.value();
            TurnTheWheel(shown.widget, notches);
            ASSERT_NE(upDown.value(), before);
            EXPECT_EQ(shown.Sideways().value(), scrolled);
            EXPECT_GE(shown.widget.columnWidth(0), width);
            width = shown.widget.columnWidth(0);
        }
    }
}

}  // namespace

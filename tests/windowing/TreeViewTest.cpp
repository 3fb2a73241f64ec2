// A tree of any depth can be filled, opened, cleared and destroyed: none of
// it goes one stack frame per level. Every line in view can be read whole.
#include "windowing/Windowing.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

#include <gtest/gtest.h>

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

TEST(TreeView, AVeryDeepTreeOpensClearsAndGoes)
{
    auto form = std::make_unique<TForm>();
    auto* tree = new TTreeView(form.get());
    AddChain(*tree, ChainDepth)->Expand(true);
    EXPECT_TRUE(tree->Items().Item(ChainDepth - 2)->Expanded());
    EXPECT_FALSE(tree->Items().Item(ChainDepth - 1)->Expanded());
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

TEST(TreeView, ShortLinesFillTheViewWithoutScrollingSideways)
{
    ShownTree shown;
    TTreeNode* top = shown.tree->Items().AddChild(nullptr, "0: Chat Box <1>");
    shown.tree->Items().AddChild(top, "1: Trade <2>");
    top->Expand(true);
    QApplication::processEvents();
    EXPECT_EQ(shown.widget.columnWidth(0), shown.widget.viewport()->width());
    EXPECT_EQ(shown.widget.horizontalScrollBar()->maximum(), 0);
}

}  // namespace

// A tree of any depth can be filled, opened, cleared and destroyed: none of
// it goes one stack frame per level.
#include "windowing/Windowing.h"

#include <gtest/gtest.h>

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

}  // namespace

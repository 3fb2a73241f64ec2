// The windowing layer's tree view and list box beside plain Qt widgets with
// the same settings, each shown in a window of its own, in the same
// iteration, from the first change to the widget laid out and painted.
//
// Tree: 100,000 nodes; clear, add them depth first, open every node.
// List: 100,000 lines; clear, add them one by one (plain Qt: addItems).
// `*`: on the top line of a chain 100,000 levels deep, which opens down to
// the depth limit; plain Qt: the same widget leaving `*` to Qt.
// Counter x_plain: the layer's time over plain Qt's.

#include "ShownWindows.h"

#include "windowing/TreeWidget.h"
#include "windowing/Windowing.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTreeWidget>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Windowing;

constexpr int EntryCount = 100000;

// Nodes in depth-first order: each node's text and the position of its
// parent (-1 for a top-level node). Like a manuscript: a few follow-ups
// per node, some ten levels deep.
struct TreeShape {
    std::vector<std::string> texts;
    std::vector<int> parents;
};

TreeShape MakeTreeShape()
{
    TreeShape shape;
    std::uint32_t random = 12345;
    const auto next = [&random] {
        random = random * 1103515245u + 12345u;
        return (random >> 16) & 0x7FFF;
    };
    struct Open {
        int node;
        int depth;
        int childrenLeft;
    };
    std::vector<Open> path;
    while (static_cast<int>(shape.texts.size()) < EntryCount) {
        while (!path.empty() && path.back().childrenLeft == 0)
            path.pop_back();
        const int parent = path.empty() ? -1 : path.back().node;
        const int depth = path.empty() ? 0 : path.back().depth + 1;
        if (!path.empty())
            --path.back().childrenLeft;
        const int node = static_cast<int>(shape.texts.size());
        shape.texts.push_back(std::to_string(node % 7) + ": Text node " + std::to_string(next()));
        shape.parents.push_back(parent);
        path.push_back({node, depth, depth < 10 ? static_cast<int>(next() % 4) : 0});
    }
    return shape;
}

std::vector<std::string> MakeLines()
{
    std::vector<std::string> lines;
    for (int i = 0; i < EntryCount; ++i)
        lines.push_back("Creature " + std::to_string(i) + " (level " + std::to_string(i % 60) + ")");
    return lines;
}

void BM_TreeRebuild(benchmark::State& state)
{
    const TreeShape shape = MakeTreeShape();
    TForm form;
    form.SetClientSize(440, 330);
    auto* tree = new TTreeView(&form);
    tree->SetBounds(0, 0, 440, 330);
    tree->SetIndent(19);
    form.Widget()->show();

    QTreeWidget plain;
    plain.setHeaderHidden(true);
    plain.setIndentation(19);
    plain.setUniformRowHeights(true);
    plain.resize(440, 330);
    plain.show();

    std::vector<TTreeNode*> nodes(shape.texts.size());
    const auto rebuildLayer = [&] {
        tree->Items().Clear();
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const int parent = shape.parents[i];
            nodes[i] = tree->Items().AddChild(parent < 0 ? nullptr : nodes[parent], shape.texts[i]);
        }
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (shape.parents[i] < 0)
                nodes[i]->Expand(true);
        }
    };
    std::vector<QTreeWidgetItem*> items(shape.texts.size());
    const auto rebuildPlain = [&] {
        plain.clear();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const int parent = shape.parents[i];
            const QStringList text{QString::fromLatin1(shape.texts[i])};
            items[i] = parent < 0 ? new QTreeWidgetItem(&plain, text) : new QTreeWidgetItem(items[parent], text);
        }
        plain.expandAll();
    };
    Bench::TimeBeside(state, rebuildLayer, rebuildPlain);
    if (tree->Items().Count() != EntryCount || plain.topLevelItemCount() != tree->WidgetAs<QTreeWidget>().topLevelItemCount())
        state.SkipWithError("the trees differ");
}

void BM_ListFill(benchmark::State& state)
{
    const std::vector<std::string> lines = MakeLines();
    TForm form;
    form.SetClientSize(300, 400);
    auto* list = new TListBox(&form);
    list->SetBounds(0, 0, 300, 400);
    form.Widget()->show();

    QListWidget plain;
    plain.setSelectionMode(QAbstractItemView::SingleSelection);
    plain.setUniformItemSizes(true);
    plain.resize(300, 400);
    plain.show();

    const auto fillLayer = [&] {
        list->Items().Clear();
        for (const std::string& line : lines)
            list->Items().Add(line);
    };
    const auto fillPlain = [&] {
        plain.clear();
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(lines.size()));
        for (const std::string& line : lines)
            texts.append(QString::fromLatin1(line));
        plain.addItems(texts);
    };
    Bench::TimeBeside(state, fillLayer, fillPlain);
    if (list->WidgetAs<QListWidget>().count() != plain.count())
        state.SkipWithError("the lists differ");
}

constexpr int ChainDepth = 100000;

// The tree view's widget with `*` left to Qt.
class QtStarTree : public TreeWidget {
public:
    using TreeWidget::TreeWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override { QTreeWidget::keyPressEvent(event); }
};

// A chain of plain items, closed, flagged below the depth limit as the tree
// view's own items are.
QTreeWidgetItem* AddChain(QTreeWidget& tree, int depth)
{
    auto* top = new QTreeWidgetItem(&tree, QStringList{"top"});
    QTreeWidgetItem* last = top;
    for (int level = 1; level < depth; ++level) {
        last = new QTreeWidgetItem(last, QStringList{"level"});
        if (level >= TTreeView::OpenLevels)
            last->setFlags(last->flags() | Qt::ItemNeverHasChildren);
    }
    return top;
}

void PressStar(QTreeWidget& tree)
{
    QKeyEvent star(QEvent::KeyPress, Qt::Key_Asterisk, Qt::NoModifier, "*");
    QApplication::sendEvent(&tree, &star);
}

void BM_StarOnADeepChain(benchmark::State& state)
{
    TForm form;
    form.SetClientSize(400, 300);
    auto* tree = new TTreeView(&form);
    tree->SetBounds(0, 0, 400, 300);
    TTreeNode* last = tree->Items().AddChild(nullptr, "top");
    for (int level = 1; level < ChainDepth; ++level)
        last = tree->Items().AddChild(last, "level");
    auto& layer = tree->WidgetAs<QTreeWidget>();
    layer.setCurrentItem(layer.topLevelItem(0));
    form.Widget()->show();

    QtStarTree plain(nullptr);
    plain.resize(400, 300);
    plain.setCurrentItem(AddChain(plain, ChainDepth));
    plain.show();

    const auto closeBoth = [&] {
        layer.collapseAll();
        plain.collapseAll();
    };
    Bench::TimeBeside(state, [&] { PressStar(layer); }, [&] { PressStar(plain); }, closeBoth);
    if (!tree->Items().Item(TTreeView::OpenLevels - 1)->Expanded())
        state.SkipWithError("the chain did not open");
}

BENCHMARK(BM_TreeRebuild)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ListFill)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StarOnADeepChain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv)
{
    return Bench::RunWithWindows(argc, argv);
}

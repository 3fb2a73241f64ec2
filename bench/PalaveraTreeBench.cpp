// Opening a generated manuscript of 100,000 nodes in Palavera's shown main
// window through Open Manuscript, from the file to the tree laid out and
// painted, beside a plain QTreeWidget with the same settings in a shown
// window of its own that is cleared, filled with the same item texts in the
// same shape and opened whole, in the same iteration. Counter x_plain: the
// window's time over the plain tree's.

#include "GeneratedManuscript.h"
#include "RawIo.h"
#include "ShownWindows.h"

#include "manuscript_editor/ChatMain.h"
#include "manuscript_editor/PalaveraForms.h"
#include "windowing/testing/ScriptHost.h"
#include "windowing/testing/User.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Windowing::Application;
using Windowing::Testing::ScriptHost;
using Windowing::Testing::User;

void Abort(const std::string& problem)
{
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::abort();
}

// Every item's text and the position of its parent (-1 for the top).
struct STreeShape {
    std::vector<std::string> Texts;
    std::vector<int> Parents;
};

STreeShape ShapeOf(const Windowing::TTreeNodes& items)
{
    STreeShape shape;
    std::unordered_map<const Windowing::TTreeNode*, int> positions;
    for (int i = 0; i < items.Count(); ++i) {
        const Windowing::TTreeNode* item = items.Item(i);
        positions[item] = i;
        shape.Texts.push_back(item->Text());
        shape.Parents.push_back(item->Parent() ? positions.at(item->Parent()) : -1);
    }
    return shape;
}

void FillPlainTree(QTreeWidget& tree, const STreeShape& shape)
{
    tree.clear();
    std::vector<QTreeWidgetItem*> items(shape.Texts.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int parent = shape.Parents[i];
        items[i] = parent < 0 ? new QTreeWidgetItem(&tree) : new QTreeWidgetItem(items[parent]);
        items[i]->setText(0, QString::fromLatin1(shape.Texts[i]));
    }
    tree.expandAll();
}

void OpenInWindow(ScriptHost& script, const std::string& path)
{
    script.ExpectFile(Form1->od_openscript, path).ExpectMessage("Script opened!", "Success", Windowing::MB_OK);
    User::Click(Form1->btn_openmanu);
    Bench::ShowEverything();
}

void BM_OpenManuscriptInTheWindow(benchmark::State& state)
{
    RpgSystem::CChatManuscript generated;
    Bench::GenerateManuscript(generated);
    Bench::SavedFile file("palavera_tree_bench.npc");
    file.Save(generated);

    ScriptHost script(Abort);
    CreatePalaveraForms();
    Form1->Widget()->show();
    QTreeWidget plain;
    plain.setHeaderHidden(true);
    plain.setIndentation(19);
    plain.setUniformRowHeights(true);
    plain.resize(433, 321);
    plain.show();

    OpenInWindow(script, file.path);
    const STreeShape shape = ShapeOf(Form1->tv_manuscript->Items());
    if (shape.Texts.size() != static_cast<std::size_t>(Bench::ManuscriptNodeCount))
        state.SkipWithError("the tree does not show every node");

    Bench::TimeBeside(
        state, [&] { OpenInWindow(script, file.path); }, [&] { FillPlainTree(plain, shape); });
    script.Finish();
    Application.DestroyForms();
}

BENCHMARK(BM_OpenManuscriptInTheWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv)
{
    return Bench::RunWithWindows(argc, argv);
}

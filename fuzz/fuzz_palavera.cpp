// Opens the input through Palavera's own Open Manuscript in its window on
// Qt's offscreen platform, then clicks every tree item a person can reach
// (every item whose parents are open); showing the nodes must change none
// of the manuscript's bytes.

#include "FuzzInput.h"

#include "manuscript_editor/ChatMain.h"
#include "manuscript_editor/PalaveraForms.h"
#include "windowing/testing/ScriptHost.h"
#include "windowing/testing/User.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_set>

namespace {

using Windowing::Application;
using Windowing::TTreeNode;
using Windowing::Testing::ScriptHost;
using Windowing::Testing::User;

// A script that does not match what the window does is a finding.
void Abort(const std::string& problem)
{
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::abort();
}

// The bytes that saving the manuscript writes, through a file beside the input.
std::string SavedBytes(const RpgSystem::CChatManuscript& manuscript, const std::string& inputPath)
{
    const std::string path = inputPath + ".saved";
    if (manuscript.SaveFile(path.c_str()) != Basic::EFileResult::Done)
        Abort("the manuscript cannot be saved");
    std::ifstream file(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::remove(path.c_str());
    return bytes;
}

void ClickEveryReachableItem(TForm1& f)
{
    const Windowing::TTreeNodes& items = f.tv_manuscript->Items();
    std::unordered_set<const TTreeNode*> reachable;
    for (int i = 0; i < items.Count(); ++i) {
        TTreeNode* item = items.Item(i);
        const TTreeNode* parent = item->Parent();
        if (parent && !(reachable.count(parent) && parent->Expanded()))
            continue;
        reachable.insert(item);
        User::ClickNode(f.tv_manuscript, item);
        if (!f.GetCurrentNode() || f.GetCurrentNode() != f.FindChatNode(item))
            Abort("a clicked item shows no node or another node");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application.Initialize(*argc, *argv);
    CreatePalaveraForms();
    // The forms go before Qt, and Qt before the program's other statics.
    std::atexit([] { Application.Finalize(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* path = Fuzz::WriteInput(data, size);
    RpgSystem::CChatManuscript probe;
    const bool reads = probe.LoadFile(path) == Basic::EFileResult::Done;

    TForm1& f = *Form1;
    ScriptHost script(Abort);
    script.ExpectFile(f.od_openscript, path);
    if (reads)
        script.ExpectMessage("Script opened!", "Success", Windowing::MB_OK);
    else
        script.ExpectMessage("Error while reading the script!", "Error", Windowing::MB_ICONEXCLAMATION);
    User::Click(f.btn_openmanu);
    script.Finish();
    if (!reads)
        return 0;
    if (f.GetTreeLinks().size() != static_cast<std::size_t>(f.tv_manuscript->Items().Count()))
        Abort("the tree and its links differ");

    const std::string before = SavedBytes(*f.GetManuscript(), path);
    ClickEveryReachableItem(f);
    if (SavedBytes(*f.GetManuscript(), path) != before)
        Abort("showing the nodes changed the manuscript");
    return 0;
}

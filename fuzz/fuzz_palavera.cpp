// Opens the sample manuscript, then the input, through Palavera's own Open
// Manuscript in its window on Qt's offscreen platform: a manuscript that
// does not read leaves the sample as it was; in one that reads, every tree
// item a person can reach (every item whose parents are open) is clicked,
// and showing the nodes must change none of the manuscript's bytes.

#include "RoundTrip.h"
#include "WindowTarget.h"

#include "manuscript_editor/ChatMain.h"
#include "manuscript_editor/PalaveraForms.h"
#include "windowing/testing/ScriptHost.h"
#include "windowing/testing/User.h"

#include <cstddef>
#include <string>
#include <unordered_set>

namespace {

using Windowing::TTreeNode;
using Windowing::Testing::ScriptHost;
using Windowing::Testing::User;

std::string SampleManuscript;

void OpenManuscript(ScriptHost& script, const std::string& path, bool reads)
{
    script.ExpectFile(Form1->od_openscript, path);
    if (reads)
        script.ExpectMessage("Script opened!", "Success", Windowing::MB_OK);
    else
        script.ExpectMessage("Error while reading the script!", "Error", Windowing::MB_ICONEXCLAMATION);
    User::Click(Form1->btn_openmanu);
}

std::string SavedManuscript()
{
    return Fuzz::SavedBytes(*Form1->GetManuscript());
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
            Fuzz::Abort("a clicked item shows no node or another node");
    }
}

}  // namespace

void Fuzz::StartTarget()
{
    CreatePalaveraForms();
    SampleManuscript = CopySample("ferryman.npc");
}

void Fuzz::DriveWindow(const char* path)
{
    TForm1& f = *Form1;
    ScriptHost script(Abort);
    OpenManuscript(script, SampleManuscript, true);
    const std::string sample = SavedManuscript();

    RpgSystem::CChatManuscript probe;
    const bool reads = probe.LoadFile(path) == Basic::EFileResult::Done;
    OpenManuscript(script, path, reads);
    script.Finish();
    if (!reads) {
        Check(SavedManuscript() == sample, "a manuscript that does not read changed the one open");
        return;
    }
    Check(f.GetTreeLinks().size() == static_cast<std::size_t>(f.tv_manuscript->Items().Count()),
          "the tree and its links differ");
    const std::string before = SavedManuscript();
    ClickEveryReachableItem(f);
    Check(SavedManuscript() == before, "showing the nodes changed the manuscript");
}

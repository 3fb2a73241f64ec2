// Load and save of a generated manuscript of 100,000 nodes, each measured
// beside the raw read or raw write of the same bytes in the same iteration.
// Counters: raw_MB/s is the raw I/O; x_raw is the manuscript's time over it.

#include "Generator.h"
#include "RawIo.h"

#include "rpgsystem/chat/ActivateObjectiveNode.h"
#include "rpgsystem/chat/ChatBoxNode.h"
#include "rpgsystem/chat/ChatManuscript.h"
#include "rpgsystem/chat/EscortNode.h"
#include "rpgsystem/chat/GiveCoinsNode.h"
#include "rpgsystem/chat/GiveExpNode.h"
#include "rpgsystem/chat/GiveItemNode.h"
#include "rpgsystem/chat/JumpNode.h"
#include "rpgsystem/chat/SendMessageNode.h"
#include "rpgsystem/chat/SetQuestStateNode.h"
#include "rpgsystem/chat/TestNode.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

namespace {

using namespace RpgSystem;

constexpr int NodeCount = 100000;

// Kinds weighted roughly as in a real manuscript: mostly chat boxes and actions.
const int Kinds[] = {0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 19, 19, 24, 40, 41, 42, 43, 44, 45, 45, 46, 47, 48, 49, 60};

AChatNode* MakeNode(CChatManuscript& m, Bench::Generator& g, int type)
{
    AChatNode* node = AChatNode::CreateNode(type, &m);
    if (auto* box = dynamic_cast<CChatBoxNode*>(node)) {
        box->SetText(g.Sentence(g.Between(8, 30)).c_str());
        for (int i = 0; i < 4; ++i)
            box->SetAnswer(i, g.Sentence(g.Between(2, 6)).c_str());
    } else if (auto* test = dynamic_cast<CTestNode*>(node)) {
        test->GetParams() = {STestParams::QuestStateTest, g.Between(0, 3), 0, {}};
        std::snprintf(test->GetParams().StringParam, STestParams::StringWidth, "%s", g.Name("quest").c_str());
    } else if (auto* item = dynamic_cast<CGiveItemNode*>(node)) {
        item->SetItemName(g.Name("item").c_str());
    } else if (auto* quest = dynamic_cast<CSetQuestStateNode*>(node)) {
        quest->SetQuestName(g.Name("quest").c_str());
    } else if (auto* message = dynamic_cast<CSendMessageNode*>(node)) {
        message->SetMessage(g.Sentence(g.Between(4, 12)).c_str());
    } else if (auto* exp = dynamic_cast<CGiveExpNode*>(node)) {
        exp->SetAmount(g.Between(10, 5000));
    } else if (auto* jump = dynamic_cast<CJumpNode*>(node)) {
        jump->SetTarget(g.Between(0, NodeCount - 1));
    }
    return node;
}

// Places the follow-ups of `node`; answers 0 to 3 of a chat box, both
// links of a test or escort, the next link of an action node.
void LinkChildren(AChatNode* node, CChatManuscript& m, Bench::Generator& g, int& made, std::deque<AChatNode*>& open)
{
    auto next = [&]() -> AChatNode* {
        if (made >= NodeCount)
            return nullptr;
        ++made;
        AChatNode* child = MakeNode(m, g, Kinds[g.Between(0, std::size(Kinds) - 1)]);
        open.push_back(child);
        return child;
    };
    if (auto* box = dynamic_cast<CChatBoxNode*>(node)) {
        for (int i = 0; i < 4; ++i)
            box->SetChild(i, next(), true);
    } else if (auto* boolean = dynamic_cast<ABooleanNode*>(node)) {
        boolean->SetTrueNode(next(), true);
        boolean->SetFalseNode(next(), true);
    } else if (auto* action = dynamic_cast<AActionNode*>(node)) {
        action->SetNextNode(next(), true);
    }
}

// The generated manuscript, saved once to a temporary file.
struct SavedManuscript {
    SavedManuscript()
    {
        Bench::Generator g;
        manuscript.SetName("bench_innkeeper");
        manuscript.SetShopName("general_goods");
        manuscript.SetPortrait(7);
        AChatNode* root = MakeNode(manuscript, g, CChatBoxNode::TypeId);
        manuscript.SetRootNode(root, true);
        std::deque<AChatNode*> open{root};
        int made = 1;
        while (made < NodeCount && !open.empty()) {
            LinkChildren(open.front(), manuscript, g, made, open);
            open.pop_front();
        }
        if (made != NodeCount)
            std::abort();
        file.Save(manuscript);
    }

    CChatManuscript manuscript;
    Bench::SavedFile file{"manuscript_bench.npc"};
};

SavedManuscript& Saved()
{
    static SavedManuscript saved;
    return saved;
}

void BM_LoadManuscript(benchmark::State& state)
{
    Bench::CompareLoad<CChatManuscript>(state, Saved().file.path, Saved().file.bytes.size());
}

void BM_SaveManuscript(benchmark::State& state)
{
    Bench::CompareSave(state, Saved().manuscript, Saved().file.path, Saved().file.bytes);
}

BENCHMARK(BM_LoadManuscript)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveManuscript)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Builds a repeatable chat manuscript of exactly ManuscriptNodeCount nodes, breadth first.
 * GenerateManuscript makes a chat-box root, then takes nodes from a queue in order; LinkChildren
 * creates each follow-up through MakeNode, which fills the fields of its kind, and appends it to
 * the queue. The shared counter `made` caps creation, so once the count is reached the remaining
 * links are set to null. One Generator drives every draw, so the same tree comes out on each run.
 */
#pragma once

// A generated manuscript of 100,000 nodes: a bushy tree, filled breadth
// first, of every node kind with texts and values, a few dozen levels deep.

#include "Generator.h"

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

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iterator>

namespace Bench {

constexpr int ManuscriptNodeCount = 100000;

namespace Detail {

using namespace RpgSystem;

// Kinds weighted roughly as in a real manuscript: mostly chat boxes and actions.
inline const int Kinds[] = {0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 19, 19, 24, 40, 41, 42, 43, 44, 45, 45, 46, 47, 48, 49, 60};

// The cast chain fills the first class that matches; other kinds are returned as created.
inline AChatNode* MakeNode(CChatManuscript& m, Generator& g, int type)
{
    AChatNode* node = AChatNode::CreateNode(type, &m);
    if (auto* box = dynamic_cast<CChatBoxNode*>(node)) {
        box->SetText(g.Sentence(g.Between(8, 30)).c_str());
        for (int i = 0; i < 4; ++i)
            box->SetAnswer(i, g.Sentence(g.Between(2, 6)).c_str());
    } else if (auto* test = dynamic_cast<CTestNode*>(node)) {
        // A random state from 0 to 3, plus a quest name truncated to StringWidth.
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
        // Any node position from 0 to ManuscriptNodeCount - 1.
        jump->SetTarget(g.Between(0, ManuscriptNodeCount - 1));
    }
    return node;
}

// Places the follow-ups of `node`; answers 0 to 3 of a chat box, both
// links of a test or escort, the next link of an action node.
inline void LinkChildren(AChatNode* node, CChatManuscript& m, Generator& g, int& made, std::deque<AChatNode*>& open)
{
    // Returns null once the cap is reached; otherwise it counts, builds and queues a child.
    auto next = [&]() -> AChatNode* {
        if (made >= ManuscriptNodeCount)
            return nullptr;
        ++made;
        AChatNode* child = MakeNode(m, g, Kinds[g.Between(0, std::size(Kinds) - 1)]);
        open.push_back(child);
        return child;
    };
    // Four follow-ups for a chat box, two for a boolean node, one for an action node. For example,
    // a chat box linked when made is one below the cap gets one child and three null answers.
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

}  // namespace Detail

inline void GenerateManuscript(RpgSystem::CChatManuscript& manuscript)
{
    using namespace Detail;
    Generator g;
    manuscript.SetName("bench_innkeeper");
    manuscript.SetShopName("general_goods");
    manuscript.SetPortrait(7);
    AChatNode* root = MakeNode(manuscript, g, CChatBoxNode::TypeId);
    manuscript.SetRootNode(root, true);
    std::deque<AChatNode*> open{root};
    // The root already counts as one.
    int made = 1;
    while (made < ManuscriptNodeCount && !open.empty()) {
        LinkChildren(open.front(), manuscript, g, made, open);
        open.pop_front();
    }
    // The queue can empty before the cap is reached; a wrong count would make every measurement
    // meaningless, so the process stops.
    if (made != ManuscriptNodeCount)
        std::abort();
}

}  // namespace Bench

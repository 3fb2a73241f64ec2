/*
 * Walks conversation trees without recursion. Reading and writing keep a stack of each node with
 * its next link. They call the node's ReadFields or WriteFields before each link and once more
 * after the last, so each subclass decides where its fields fall. Searching, containment tests and
 * changing the manuscript share one depth-first walk, FindFirst. ReplaceLink keeps links from
 * forming cycles, and DeleteLinkedNodes frees a subtree using its own stack.
 */
#include "rpgsystem/chat/ChatNode.h"

#include "basic/BinFile.h"

#include <algorithm>
#include <vector>

namespace RpgSystem {

namespace {

// A node whose record is being read or written, and the link it is at.
struct SRecordStep {
    AChatNode* Node;
    int NextLink;
};

}  // namespace

void AChatNode::SetManuscript(CChatManuscript* manuscript, int id)
{
    m_Manuscript = manuscript;
    m_Id = id;
}

// Reading stops at the first byte that is not there: a link type that cannot
// be read must not become a node of type 0.
bool AChatNode::ReadFromFile(Basic::CBinFile& file)
{
    if (!file.IsOpen())
        return false;
    std::vector<SRecordStep> steps{{this, 0}};
    while (!steps.empty() && !file.Failed()) {
        AChatNode* node = steps.back().Node;
        const int link = steps.back().NextLink;
        // This runs for link == links.size() too, which is where fields after the last link are
        // read.
        node->ReadFields(file, link);
        const std::span<AChatNode*> links = node->Links();
        if (link == static_cast<int>(links.size())) {
            steps.pop_back();
            continue;
        }
        // The link counter moves on before any child is pushed, so after the child's subtree the
        // node resumes at its next link.
        ++steps.back().NextLink;
        const int type = file.ReadInt();
        if (file.Failed())
            break;
        // For NoNode, CreateNode gives null, leaving the link empty, and the walk goes on with the
        // next bytes.
        AChatNode* follower = CreateNode(type, node->GetManuscript());
        // Any follow-up the link already held is freed before it is replaced.
        delete links[link];
        links[link] = follower;
        if (follower)
            steps.push_back({follower, 0});
    }
    return !file.Failed();
}

bool AChatNode::WriteToFile(Basic::CBinFile& file) const
{
    if (!file.IsOpen())
        return false;
    struct SWriteStep {
        const AChatNode* Node;
        int NextLink;
    };
    std::vector<SWriteStep> steps{{this, 0}};
    while (!steps.empty() && !file.Failed()) {
        const AChatNode* node = steps.back().Node;
        const int link = steps.back().NextLink;
        node->WriteFields(file, link);
        const std::span<AChatNode* const> links = node->Links();
        // This mirrors the read walk step for step, so a written tree reads back with the same
        // shape.
        if (link == static_cast<int>(links.size())) {
            steps.pop_back();
            continue;
        }
        ++steps.back().NextLink;
        const AChatNode* follower = links[link];
        // An empty link is written as NoNode, and reading turns that back into a null link.
        file.WriteInt(follower ? follower->GetType() : NoNode);
        if (follower)
            steps.push_back({follower, 0});
    }
    return !file.Failed();
}

// Depth first, a node before its links' subtrees, in search order.
template <typename Match>
AChatNode* AChatNode::FindFirst(Match match)
{
    std::vector<AChatNode*> pending{this};
    while (!pending.empty()) {
        AChatNode* node = pending.back();
        pending.pop_back();
        if (match(node))
            return node;
        const std::span<AChatNode*> links = node->Links();
        // The link searched first goes on the stack last.
        if (node->SearchesLinksBackwards()) {
            for (AChatNode* link : links)
                if (link)
                    pending.push_back(link);
        } else {
            for (auto it = links.rbegin(); it != links.rend(); ++it)
                if (*it)
                    pending.push_back(*it);
        }
    }
    return nullptr;
}

AChatNode* AChatNode::FindNode(int id)
{
    // The search order decides which node wins when ids repeat.
    return FindFirst([id](const AChatNode* node) { return node->GetId() == id; });
}

bool AChatNode::ContainsNode(const AChatNode* node)
{
    return node && FindFirst([node](const AChatNode* candidate) { return candidate == node; });
}

int AChatNode::SetManuscriptOfTree(CChatManuscript* manuscript)
{
    // The walk starts from this node's own id, so a tree of one node answers its own id.
    int highestId = m_Id;
    // The match always returns false, so every node in the tree is visited.
    FindFirst([manuscript, &highestId](AChatNode* node) {
        node->m_Manuscript = manuscript;
        highestId = std::max(highestId, node->m_Id);
        return false;
    });
    return highestId;
}

void AChatNode::ReadVersionAndId(Basic::CBinFile& file)
{
    const int version = file.ReadInt();
    // Older records carry no id, so m_Id keeps the value it already had.
    if (version >= FirstVersionWithId)
        m_Id = file.ReadInt();
}

void AChatNode::WriteVersionAndId(Basic::CBinFile& file) const
{
    file.WriteInt(WrittenVersion);
    file.WriteInt(m_Id);
}

void AChatNode::ReplaceLink(AChatNode*& link, AChatNode* node, bool freeOldNode)
{
    if (node == link)
        return;
    // A node that contains this one would put this node below itself, forming a cycle.
    if (node && node->ContainsNode(this))
        return;
    // When node lies inside the outgoing subtree, freeing that subtree would delete node too.
    if (link && link->ContainsNode(node))
        return;
    // Without freeOldNode, the old subtree is no longer owned by this node, and the caller takes
    // it over.
    if (freeOldNode)
        delete link;
    link = node;
}

// Each node is emptied before it is deleted, so no destructor recurses.
void AChatNode::DeleteLinkedNodes()
{
    std::vector<AChatNode*> pending;
    AChatNode* node = this;
    while (true) {
        // Links are nulled before a node is deleted, so its destructor finds nothing to walk.
        for (AChatNode*& link : node->Links()) {
            if (link)
                pending.push_back(link);
            link = nullptr;
        }
        // This node itself is not deleted here; its own destructor is already running.
        if (node != this)
            delete node;
        if (pending.empty())
            break;
        node = pending.back();
        pending.pop_back();
    }
}

}  // namespace RpgSystem

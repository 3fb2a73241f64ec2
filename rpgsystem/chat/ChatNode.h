#pragma once

#include <span>

namespace Basic {
class CBinFile;
}

namespace RpgSystem {

class CChatManuscript;

// A node of an NPC conversation tree. A node owns the nodes that its links
// point to. Every walk over a tree (reading, writing, searching, destroying)
// keeps its own stack, so a tree of any depth is safe.
class AChatNode {
public:
    static constexpr int NoNode = -1;  // the type id of an empty link
    static constexpr int WrittenVersion = 7;

    // A new node of the class that `type` names, or null. With a manuscript,
    // the node takes the manuscript's next id and names it as its owner.
    static AChatNode* CreateNode(int type, CChatManuscript* manuscript);

    AChatNode() = default;
    AChatNode(const AChatNode&) = delete;
    AChatNode& operator=(const AChatNode&) = delete;
    virtual ~AChatNode() = default;

    // Reads the node's record, which follows its type id, with the records of
    // all linked nodes; false when the file is not open or ends too early.
    bool ReadFromFile(Basic::CBinFile& file);
    bool WriteToFile(Basic::CBinFile& file) const;
    virtual int GetType() const { return NoNode; }
    CChatManuscript* GetManuscript() const { return m_Manuscript; }
    void SetManuscript(CChatManuscript* manuscript, int id);
    int GetId() const { return m_Id; }
    // The first node with this id: the node itself, then its links' subtrees.
    AChatNode* FindNode(int id);
    // Whether `node` is this node or lies below it.
    bool ContainsNode(const AChatNode* node);
    // Makes `manuscript` the owner of this node and of every node below it,
    // keeping their ids; answers the highest of those ids.
    int SetManuscriptOfTree(CChatManuscript* manuscript);

protected:
    static constexpr int FirstVersionWithId = 5;

    // A record is its fields interleaved with its links: the fields before
    // link 0, link 0, the fields before link 1, ..., the fields after the
    // last link. A link is stored as the follow-up's type id and record.
    virtual std::span<AChatNode*> Links() { return {}; }
    // The same links, for walks that change nothing.
    std::span<AChatNode* const> Links() const { return const_cast<AChatNode*>(this)->Links(); }
    // FindNode searches the links in order unless this says otherwise.
    virtual bool SearchesLinksBackwards() const { return false; }
    virtual void ReadFields(Basic::CBinFile& file, int beforeLink) = 0;
    virtual void WriteFields(Basic::CBinFile& file, int beforeLink) const = 0;

    // The start of the part that carries the node id.
    void ReadVersionAndId(Basic::CBinFile& file);
    void WriteVersionAndId(Basic::CBinFile& file) const;

    // Puts `node` into `link`, destroying the old follow-up when asked.
    // Refused when `node` would end up below itself or inside the subtree
    // that leaves the link.
    void ReplaceLink(AChatNode*& link, AChatNode* node, bool freeOldNode);
    // Destroys every node below this one; destructors of classes with links
    // call it.
    void DeleteLinkedNodes();

private:
    template <typename Match>
    AChatNode* FindFirst(Match match);

    CChatManuscript* m_Manuscript = nullptr;
    int m_Id = -1;
};

}  // namespace RpgSystem

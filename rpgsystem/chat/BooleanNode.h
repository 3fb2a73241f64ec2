#pragma once

#include "rpgsystem/chat/ChatNode.h"

namespace RpgSystem {

// A node with a true and a false follow-up. Its record is the concrete
// class's own part followed by the boolean part: version, id, true link,
// false link.
class ABooleanNode : public AChatNode {
public:
    ~ABooleanNode() override;

    AChatNode* GetTrueNode() const { return m_Links[TrueLink]; }
    AChatNode* GetFalseNode() const { return m_Links[FalseLink]; }
    void SetTrueNode(AChatNode* node, bool freeOldNode);
    void SetFalseNode(AChatNode* node, bool freeOldNode);

protected:
    // Only the concrete node classes are made.
    ABooleanNode() = default;

    virtual void ReadOwnPart(Basic::CBinFile&) {}
    virtual void WriteOwnPart(Basic::CBinFile&) const {}

    std::span<AChatNode*> Links() override { return m_Links; }
    // The false subtree is searched before the true subtree.
    bool SearchesLinksBackwards() const override { return true; }
    void ReadFields(Basic::CBinFile& file, int beforeLink) final;
    void WriteFields(Basic::CBinFile& file, int beforeLink) const final;

private:
    static constexpr int TrueLink = 0;
    static constexpr int FalseLink = 1;

    AChatNode* m_Links[2] = {};
};

}  // namespace RpgSystem

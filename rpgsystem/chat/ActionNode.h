#pragma once

#include "rpgsystem/chat/ChatNode.h"

namespace RpgSystem {

// A node that makes something happen and continues with one follow-up. Its
// record is the concrete class's own part followed by the action part:
// version, id, next link.
class AActionNode : public AChatNode {
public:
    ~AActionNode() override;

    AChatNode* GetNextNode() const { return m_Next; }
    void SetNextNode(AChatNode* node, bool freeOldNode);

protected:
    // Only the concrete node classes are made.
    AActionNode() = default;

    virtual void ReadOwnPart(Basic::CBinFile&) {}
    virtual void WriteOwnPart(Basic::CBinFile&) const {}

    std::span<AChatNode*> Links() override { return {&m_Next, 1}; }
    void ReadFields(Basic::CBinFile& file, int beforeLink) final;
    void WriteFields(Basic::CBinFile& file, int beforeLink) const final;

private:
    AChatNode* m_Next = nullptr;
};

}  // namespace RpgSystem

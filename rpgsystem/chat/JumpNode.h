#pragma once

#include "rpgsystem/chat/ChatNode.h"

namespace RpgSystem {

// Continues the conversation at the node whose id is the target id. The
// target is named by id only, neither held nor owned, and may be missing.
class CJumpNode : public AChatNode {
public:
    static constexpr int TypeId = 60;

    int GetType() const override { return TypeId; }
    int GetTarget() const { return m_Target; }
    void SetTarget(int id) { m_Target = id; }

protected:
    void ReadFields(Basic::CBinFile& file, int beforeLink) override;
    void WriteFields(Basic::CBinFile& file, int beforeLink) const override;

private:
    int m_Target = -1;
};

}  // namespace RpgSystem

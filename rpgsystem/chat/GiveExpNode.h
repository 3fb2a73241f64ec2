/*
 * Declares the experience action, type id 40, with one amount starting at 0; its own part is
 * stored as the version and then that amount.
 */
#pragma once

#include "rpgsystem/chat/ActionNode.h"

namespace RpgSystem {

// Adds experience points to the character.
class CGiveExpNode : public AActionNode {
public:
    static constexpr int TypeId = 40;

    int GetType() const override { return TypeId; }
    int GetAmount() const { return m_Amount; }
    void SetAmount(int amount) { m_Amount = amount; }

protected:
    void ReadOwnPart(Basic::CBinFile& file) override;
    void WriteOwnPart(Basic::CBinFile& file) const override;

private:
    int m_Amount = 0;
};

}  // namespace RpgSystem

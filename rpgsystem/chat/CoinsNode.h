#pragma once

#include "rpgsystem/chat/ActionNode.h"

namespace RpgSystem {

// An action on the character's coins of one currency; giving and taking
// store the same record.
class ACoinsNode : public AActionNode {
public:
    int GetAmount() const { return m_Amount; }
    void SetAmount(int amount) { m_Amount = amount; }
    // 0 normal currency, 1 Menit, 2 Iwid; not checked.
    int GetCoinType() const { return m_CoinType; }
    void SetCoinType(int coinType) { m_CoinType = coinType; }

protected:
    ACoinsNode() = default;
    void ReadOwnPart(Basic::CBinFile& file) override;
    void WriteOwnPart(Basic::CBinFile& file) const override;

private:
    int m_Amount = 0;
    int m_CoinType = 0;
};

}  // namespace RpgSystem

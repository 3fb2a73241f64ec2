#pragma once

#include "rpgsystem/chat/CoinsNode.h"

namespace RpgSystem {

// Removes coins of one currency from the character.
class CTakeCoinsNode : public ACoinsNode {
public:
    static constexpr int TypeId = 43;

    int GetType() const override { return TypeId; }
};

}  // namespace RpgSystem

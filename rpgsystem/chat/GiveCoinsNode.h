#pragma once

#include "rpgsystem/chat/CoinsNode.h"

namespace RpgSystem {

// Adds coins of one currency to the character.
class CGiveCoinsNode : public ACoinsNode {
public:
    static constexpr int TypeId = 41;

    int GetType() const override { return TypeId; }
};

}  // namespace RpgSystem

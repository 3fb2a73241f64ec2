#pragma once

#include "rpgsystem/chat/ItemNode.h"

namespace RpgSystem {

// Adds an item to the backpack, or drops it when the backpack is full.
class CGiveItemNode : public AItemNode {
public:
    static constexpr int TypeId = 42;

    int GetType() const override { return TypeId; }
};

}  // namespace RpgSystem

#pragma once

#include "rpgsystem/chat/ItemNode.h"

namespace RpgSystem {

// Removes an item from the backpack.
class CTakeItemNode : public AItemNode {
public:
    static constexpr int TypeId = 44;

    int GetType() const override { return TypeId; }
};

}  // namespace RpgSystem

#pragma once

#include "rpgsystem/chat/ChatNode.h"

namespace RpgSystem {

// End node: starts trading with the shop named in the manuscript.
class CTradeNode : public AChatNode {
public:
    static constexpr int TypeId = 1;

    int GetType() const override { return TypeId; }

protected:
    void ReadFields(Basic::CBinFile& file, int) override { ReadVersionAndId(file); }
    void WriteFields(Basic::CBinFile& file, int) const override { WriteVersionAndId(file); }
};

}  // namespace RpgSystem

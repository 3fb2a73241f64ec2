#pragma once

#include "rpgsystem/chat/ChatNode.h"

namespace RpgSystem {

// End node: opens the item storage dialog.
class CStorageNode : public AChatNode {
public:
    static constexpr int TypeId = 3;

    int GetType() const override { return TypeId; }

protected:
    void ReadFields(Basic::CBinFile& file, int) override { ReadVersionAndId(file); }
    void WriteFields(Basic::CBinFile& file, int) const override { WriteVersionAndId(file); }
};

}  // namespace RpgSystem

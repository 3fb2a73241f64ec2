#pragma once

#include "basic/BinFile.h"
#include "rpgsystem/chat/ActionNode.h"

namespace RpgSystem {

// Adds an item to the backpack, or drops it when the backpack is full.
class CGiveItemNode : public AActionNode {
public:
    static constexpr int TypeId = 42;

    int GetType() const override { return TypeId; }
    // The data name of an item type.
    const char* GetItemName() const { return m_ItemName; }
    void SetItemName(const char* name);

protected:
    void ReadOwnPart(Basic::CBinFile& file) override;
    void WriteOwnPart(Basic::CBinFile& file) const override;

private:
    char m_ItemName[Basic::CBinFile::NameWidth] = {};
};

}  // namespace RpgSystem

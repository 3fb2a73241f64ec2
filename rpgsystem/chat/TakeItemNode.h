#pragma once

#include "basic/BinFile.h"
#include "rpgsystem/chat/ActionNode.h"

namespace RpgSystem {

// Removes an item from the backpack.
class CTakeItemNode : public AActionNode {
public:
    static constexpr int TypeId = 44;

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

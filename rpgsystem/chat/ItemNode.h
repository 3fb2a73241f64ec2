#pragma once

#include "basic/BinFile.h"
#include "rpgsystem/chat/ActionNode.h"

namespace RpgSystem {

// An action on one item of the character's backpack; giving and taking
// store the same record.
class AItemNode : public AActionNode {
public:
    // The data name of an item type.
    const char* GetItemName() const { return m_ItemName; }
    void SetItemName(const char* name);

protected:
    AItemNode() = default;
    void ReadOwnPart(Basic::CBinFile& file) override;
    void WriteOwnPart(Basic::CBinFile& file) const override;

private:
    char m_ItemName[Basic::CBinFile::NameWidth] = {};
};

}  // namespace RpgSystem

#pragma once

#include "rpgsystem/chat/ActionNode.h"

namespace RpgSystem {

// Sets the character's respawn point to where it stands. Its own part holds
// only its version.
class CSetSpawnNode : public AActionNode {
public:
    static constexpr int TypeId = 47;

    int GetType() const override { return TypeId; }

protected:
    void ReadOwnPart(Basic::CBinFile& file) override;
    void WriteOwnPart(Basic::CBinFile& file) const override;
};

}  // namespace RpgSystem

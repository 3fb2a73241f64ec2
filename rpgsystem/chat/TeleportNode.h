/*
 * Declares the teleport action, type id 46, whose target is an X and Y pair starting at 0 with
 * separate setters; its own part stores the version, then X, then Y.
 */
#pragma once

#include "rpgsystem/chat/ActionNode.h"

namespace RpgSystem {

// Moves the character to a world position.
class CTeleportNode : public AActionNode {
public:
    static constexpr int TypeId = 46;

    int GetType() const override { return TypeId; }
    int GetX() const { return m_X; }
    int GetY() const { return m_Y; }
    void SetX(int x) { m_X = x; }
    void SetY(int y) { m_Y = y; }

protected:
    void ReadOwnPart(Basic::CBinFile& file) override;
    void WriteOwnPart(Basic::CBinFile& file) const override;

private:
    int m_X = 0;
    int m_Y = 0;
};

}  // namespace RpgSystem

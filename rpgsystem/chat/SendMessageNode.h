#pragma once

#include "rpgsystem/chat/ActionNode.h"

namespace RpgSystem {

// Sends a message to the player's chat text box.
class CSendMessageNode : public AActionNode {
public:
    static constexpr int TypeId = 48;
    static constexpr int MessageWidth = 96;

    int GetType() const override { return TypeId; }
    const char* GetMessage() const { return m_Message; }
    void SetMessage(const char* message);

protected:
    void ReadOwnPart(Basic::CBinFile& file) override;
    void WriteOwnPart(Basic::CBinFile& file) const override;

private:
    char m_Message[MessageWidth] = {};
};

}  // namespace RpgSystem

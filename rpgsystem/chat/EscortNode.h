#pragma once

#include "rpgsystem/chat/BooleanNode.h"

namespace RpgSystem {

// The NPC follows the character to an area: the true link follows on
// success, the false link on failure.
class CEscortNode : public ABooleanNode {
public:
    static constexpr int TypeId = 24;
    static constexpr int DefaultTimeout = 300;

    int GetType() const override { return TypeId; }

    void GetArea(int& left, int& top, int& right, int& bottom) const;
    void SetArea(int left, int top, int right, int bottom);
    int GetTimeout() const { return m_Timeout; }
    void SetTimeout(int seconds) { m_Timeout = seconds; }

protected:
    void ReadOwnPart(Basic::CBinFile& file) override;
    void WriteOwnPart(Basic::CBinFile& file) const override;

private:
    static constexpr int FirstVersionWithTimeout = 6;

    int m_Left = 0;
    int m_Top = 0;
    int m_Right = 0;
    int m_Bottom = 0;
    int m_Timeout = DefaultTimeout;
};

}  // namespace RpgSystem

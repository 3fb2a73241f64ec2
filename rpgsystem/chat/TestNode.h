#pragma once

#include "rpgsystem/chat/BooleanNode.h"
#include "rpgsystem/chat/TestParams.h"

namespace RpgSystem {

// Tests a condition of the character: the true link follows when it holds,
// the false link otherwise.
class CTestNode : public ABooleanNode {
public:
    static constexpr int TypeId = 19;
    // Older stored forms, each holding the parameters of one kind; read
    // only, and written back in the current form.
    static constexpr int AttributeFormType = 20;
    static constexpr int QuestStateFormType = 21;
    static constexpr int ItemFormType = 22;
    static constexpr int CoinFormType = 23;

    // `createdType` is the type id that stood in front of the record; it
    // selects the stored form that the reader expects.
    explicit CTestNode(int createdType = TypeId) : m_CreatedType(createdType) {}

    int GetType() const override { return TypeId; }
    STestParams& GetParams() { return m_Params; }

protected:
    void ReadOwnPart(Basic::CBinFile& file) override;
    void WriteOwnPart(Basic::CBinFile& file) const override;

private:
    void ReadOldForm(Basic::CBinFile& file);

    int m_CreatedType;
    STestParams m_Params;
};

}  // namespace RpgSystem

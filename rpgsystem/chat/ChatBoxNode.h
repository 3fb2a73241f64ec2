#pragma once

#include "basic/CharString.h"
#include "rpgsystem/chat/ChatNode.h"

namespace RpgSystem {

// The NPC says a text; each of up to six answers continues with its own
// follow-up node.
class CChatBoxNode : public AChatNode {
public:
    static constexpr int TypeId = 0;
    static constexpr int AnswerCount = 6;

    ~CChatBoxNode() override;
    int GetType() const override { return TypeId; }

    Basic::CCharString& GetText() { return m_Text; }
    void SetText(const Basic::CCharString& text) { m_Text = text; }
    // Answer i; answer 0 for an index outside 0 to 5.
    Basic::CCharString& GetAnswer(int i);
    void SetAnswer(int i, const Basic::CCharString& text);
    AChatNode* GetChild(int i) const;
    void SetChild(int i, AChatNode* node, bool freeOldNode);

protected:
    std::span<AChatNode*> Links() override { return m_Children; }
    void ReadFields(Basic::CBinFile& file, int beforeLink) override;
    void WriteFields(Basic::CBinFile& file, int beforeLink) const override;

private:
    static bool IsAnswer(int i) { return i >= 0 && i < AnswerCount; }

    Basic::CCharString m_Text;
    Basic::CCharString m_Answers[AnswerCount];
    AChatNode* m_Children[AnswerCount] = {};
};

}  // namespace RpgSystem

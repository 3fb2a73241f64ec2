/*
 * Holds an NPC line with six answers, each tied to its own child link. The record interleaves the
 * text fields with the links, which the base class's walk reads and writes.
 */
#include "rpgsystem/chat/ChatBoxNode.h"

#include "basic/BinFile.h"

namespace RpgSystem {

CChatBoxNode::~CChatBoxNode() { DeleteLinkedNodes(); }

Basic::CCharString& CChatBoxNode::GetAnswer(int i)
{
    // An index out of range gives answer 0 instead of failing; for example, GetAnswer(9) returns
    // m_Answers[0].
    return m_Answers[IsAnswer(i) ? i : 0];
}

void CChatBoxNode::SetAnswer(int i, const Basic::CCharString& text)
{
    if (IsAnswer(i))
        m_Answers[i] = text;
}

AChatNode* CChatBoxNode::GetChild(int i) const
{
    return IsAnswer(i) ? m_Children[i] : nullptr;
}

void CChatBoxNode::SetChild(int i, AChatNode* node, bool freeOldNode)
{
    if (IsAnswer(i))
        ReplaceLink(m_Children[i], node, freeOldNode);
}

// Version, id and NPC text, then each answer in front of its link.
void CChatBoxNode::ReadFields(Basic::CBinFile& file, int beforeLink)
{
    // At beforeLink 0 both branches run, so the head is followed by answer 0. At beforeLink 6,
    // after the last link, nothing is read.
    if (beforeLink == 0) {
        ReadVersionAndId(file);
        m_Text = file.ReadString();
    }
    if (IsAnswer(beforeLink))
        m_Answers[beforeLink] = file.ReadString();
}

void CChatBoxNode::WriteFields(Basic::CBinFile& file, int beforeLink) const
{
    if (beforeLink == 0) {
        WriteVersionAndId(file);
        file.WriteString(m_Text);
    }
    if (IsAnswer(beforeLink))
        file.WriteString(m_Answers[beforeLink]);
}

}  // namespace RpgSystem

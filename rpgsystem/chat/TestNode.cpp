/*
 * Reads a test node in the current stored form or in one of four older forms, chosen by the type
 * id the node was created with, and writes only the current form. Older forms hold just the fields
 * their kind needs; ReadOldForm sets Kind from the form and places those fields into STestParams,
 * leaving the rest at their values.
 */
#include "rpgsystem/chat/TestNode.h"

#include "basic/BinFile.h"
#include "rpgsystem/Names.h"

namespace RpgSystem {

void CTestNode::ReadOwnPart(Basic::CBinFile& file)
{
    file.ReadInt();  // the version; no form depends on it
    // Any created type other than TypeId is an older form, whose fields follow the version
    // directly.
    if (m_CreatedType != TypeId) {
        ReadOldForm(file);
        return;
    }
    m_Params.Kind = file.ReadInt();
    m_Params.MainParam = file.ReadInt();
    m_Params.SecondaryParam = file.ReadInt();
    file.ReadText(m_Params.StringParam, STestParams::StringWidth);
}

void CTestNode::ReadOldForm(Basic::CBinFile& file)
{
    char name[Basic::CBinFile::NameWidth];
    switch (m_CreatedType) {
    case AttributeFormType:
        m_Params.Kind = STestParams::AttributeTest;
        m_Params.MainParam = file.ReadInt();
        m_Params.SecondaryParam = file.ReadInt();
        break;
    case QuestStateFormType:
        m_Params.Kind = STestParams::QuestStateTest;
        file.ReadText(name, Basic::CBinFile::NameWidth);
        CopyName(m_Params.StringParam, name);
        m_Params.MainParam = file.ReadInt();
        break;
    case ItemFormType:
        m_Params.Kind = STestParams::ItemTest;
        file.ReadText(name, Basic::CBinFile::NameWidth);
        CopyName(m_Params.StringParam, name);
        break;
    case CoinFormType:
        m_Params.Kind = STestParams::CoinTest;
        m_Params.MainParam = file.ReadInt();
        m_Params.SecondaryParam = file.ReadInt();
        break;
    }
}

void CTestNode::WriteOwnPart(Basic::CBinFile& file) const
{
    file.WriteInt(WrittenVersion);
    file.WriteInt(m_Params.Kind);
    file.WriteInt(m_Params.MainParam);
    file.WriteInt(m_Params.SecondaryParam);
    file.WriteText(m_Params.StringParam, STestParams::StringWidth);
}

}  // namespace RpgSystem

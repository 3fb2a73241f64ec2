#include "rpgsystem/chat/ChatManuscript.h"

#include "rpgsystem/Names.h"
#include "rpgsystem/chat/ChatNode.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace RpgSystem {

namespace {

constexpr int NameWidth = Basic::CBinFile::NameWidth;
constexpr int IntBytes = 4;

// The legacy trailer of versions 1 to 6 grew field by field.
constexpr int FirstVersionWithFourthTrailerValue = 2;
constexpr int FirstVersionWithTrailerPortrait = 3;
constexpr int FirstVersionWithTrailerPair = 4;
constexpr int TrailerListCount = 4;

// Skips `n` bytes when the file still holds them all.
bool SkipWhole(Basic::CBinFile& file, std::int64_t n)
{
    if (file.GetRemaining() < n)
        return false;
    char scratch[256];
    while (n > 0) {
        const int step = static_cast<int>(std::min<std::int64_t>(n, sizeof scratch));
        file.ReadBytes(scratch, step);
        n -= step;
    }
    return true;
}

// The fields of the legacy trailer, the portrait into `portrait`; false at
// the first field that is not all there.
bool ReadTrailerFields(Basic::CBinFile& file, int version, int& portrait)
{
    const int droppedValues = version >= FirstVersionWithFourthTrailerValue ? 4 : 3;
    if (!SkipWhole(file, droppedValues * IntBytes))
        return false;
    if (version >= FirstVersionWithTrailerPortrait) {
        if (file.GetRemaining() < IntBytes)
            return false;
        portrait = file.ReadInt();
    }
    if (version >= FirstVersionWithTrailerPair && !SkipWhole(file, 2 * IntBytes))
        return false;
    for (int list = 0; list < TrailerListCount; ++list) {
        if (file.GetRemaining() < IntBytes)
            return false;
        const int count = file.ReadInt();
        if (count > 0 && !SkipWhole(file, static_cast<std::int64_t>(count) * NameWidth))
            return false;
    }
    return true;
}

}  // namespace

CChatManuscript::~CChatManuscript() { delete m_RootNode; }

void CChatManuscript::SetRootNode(AChatNode* node, bool freeOldNode)
{
    if (node == m_RootNode)
        return;
    if (m_RootNode && m_RootNode->ContainsNode(node))
        return;
    if (freeOldNode)
        delete m_RootNode;
    m_RootNode = node;
}

void CChatManuscript::SetName(const char* name)
{
    if (name)
        CopyName(m_Name, name);
}

void CChatManuscript::SetShopName(const char* name)
{
    if (name)
        CopyName(m_ShopName, name);
}

int CChatManuscript::NextNodeId()
{
    const int id = m_NodeIdCounter;
    m_NodeIdCounter = static_cast<int>(static_cast<std::uint32_t>(m_NodeIdCounter) + 1u);
    return id;
}

void CChatManuscript::AdoptNodes(AChatNode* root)
{
    if (!root)
        return;
    const int highestId = root->SetManuscriptOfTree(this);
    if (highestId >= m_NodeIdCounter && highestId < std::numeric_limits<int>::max())
        m_NodeIdCounter = highestId + 1;
}

// The nodes are numbered from this manuscript's counter as they are made;
// everything else is read aside and taken over only when the read succeeds.
bool CChatManuscript::ReadFromFile(Basic::CBinFile& file)
{
    if (!file.IsOpen())
        return false;
    const int counterBefore = m_NodeIdCounter;
    const int version = file.ReadInt();
    if (version < FirstVersion)
        return false;
    char name[NameWidth];
    file.ReadText(name, NameWidth);
    if (version >= FirstVersionWithCounter)
        m_NodeIdCounter = file.ReadInt();
    std::unique_ptr<AChatNode> root = ReadRootNode(file);
    char shopName[NameWidth];
    CopyName(shopName, m_ShopName);
    int portrait = m_Portrait;
    if (version >= FirstVersionWithShop) {
        file.ReadText(shopName, NameWidth);
        portrait = file.ReadInt();
    } else if (!file.Failed()) {
        portrait = ReadLegacyTrailer(file, version, portrait);
    }
    if (!file.WasReadToEnd()) {
        m_NodeIdCounter = counterBefore;
        return false;
    }
    CopyName(m_Name, name);
    CopyName(m_ShopName, shopName);
    m_Portrait = portrait;
    delete m_RootNode;
    m_RootNode = root.release();
    return true;
}

std::unique_ptr<AChatNode> CChatManuscript::ReadRootNode(Basic::CBinFile& file)
{
    const int type = file.ReadInt();
    if (file.Failed())
        return nullptr;
    std::unique_ptr<AChatNode> root(AChatNode::CreateNode(type, this));
    if (root)
        root->ReadFromFile(file);
    return root;
}

// Only the portrait is kept. The trailer is dropped anyway, so a file that
// ends inside it still opens: the field that is not all there is passed over
// with the rest of the file, and a list count is never trusted beyond the
// bytes left.
int CChatManuscript::ReadLegacyTrailer(Basic::CBinFile& file, int version, int portrait)
{
    if (!ReadTrailerFields(file, version, portrait))
        SkipWhole(file, file.GetRemaining());
    return portrait;
}

bool CChatManuscript::WriteToFile(Basic::CBinFile& file) const
{
    if (!file.IsOpen())
        return false;
    file.WriteInt(WrittenVersion);
    file.WriteText(m_Name, NameWidth);
    file.WriteInt(m_NodeIdCounter);
    file.WriteInt(m_RootNode ? m_RootNode->GetType() : AChatNode::NoNode);
    if (m_RootNode)
        m_RootNode->WriteToFile(file);
    file.WriteText(m_ShopName, NameWidth);
    file.WriteInt(m_Portrait);
    return !file.Failed();
}

Basic::EFileResult CChatManuscript::LoadFile(const char* path) { return Basic::LoadFromPath(*this, path); }

Basic::EFileResult CChatManuscript::SaveFile(const char* path) const { return Basic::SaveToPath(*this, path); }

}  // namespace RpgSystem

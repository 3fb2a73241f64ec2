#pragma once

#include "basic/BinFile.h"
#include "basic/RecordFile.h"

#include <memory>

namespace RpgSystem {

class AChatNode;

// One NPC's conversation tree with the manuscript's name, the shop that its
// trade nodes open, the NPC's portrait and the counter that numbers its
// nodes; stored as an ".npc" file.
class CChatManuscript {
public:
    static constexpr int WrittenVersion = 7;

    CChatManuscript() = default;
    CChatManuscript(const CChatManuscript&) = delete;
    CChatManuscript& operator=(const CChatManuscript&) = delete;
    ~CChatManuscript();

    AChatNode* GetRootNode() const { return m_RootNode; }
    // Refused when `node` lies inside the tree that the root now holds.
    void SetRootNode(AChatNode* node, bool freeOldNode);
    const char* GetName() const { return m_Name; }
    void SetName(const char* name);
    int GetPortrait() const { return m_Portrait; }
    void SetPortrait(int portrait) { m_Portrait = portrait; }
    const char* GetShopName() const { return m_ShopName; }
    void SetShopName(const char* name);
    // The counter, which then moves on by one (wrapping after the largest int).
    int NextNodeId();
    // Takes in a subtree that another manuscript may have numbered: its nodes
    // name this manuscript as their owner and keep their ids, and the counter
    // moves past the highest of them, so that new nodes take no id in use.
    void AdoptNodes(AChatNode* root);

    // The file holds the manuscript and nothing after it; a version below 1
    // is no manuscript. A read that fails leaves the manuscript as it was.
    bool ReadFromFile(Basic::CBinFile& file);
    bool WriteToFile(Basic::CBinFile& file) const;
    Basic::EFileResult LoadFile(const char* path);
    // The old file stays intact unless every byte of the new one was written.
    Basic::EFileResult SaveFile(const char* path) const;

private:
    static constexpr int FirstVersion = 1;
    static constexpr int FirstVersionWithCounter = 5;
    static constexpr int FirstVersionWithShop = 7;

    std::unique_ptr<AChatNode> ReadRootNode(Basic::CBinFile& file);
    static int ReadLegacyTrailer(Basic::CBinFile& file, int version, int portrait);

    AChatNode* m_RootNode = nullptr;
    int m_NodeIdCounter = 0;
    char m_Name[Basic::CBinFile::NameWidth] = {};
    int m_Portrait = 0;
    char m_ShopName[Basic::CBinFile::NameWidth] = {};
};

}  // namespace RpgSystem

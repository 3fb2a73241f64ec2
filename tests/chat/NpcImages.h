#pragma once

// Hand-built byte images of ".npc" manuscripts, independent of the
// production writer: the rich tree that holds every node kind, in every
// manuscript version and every node part version, and deep chains.

#include "support/ByteBuilder.h"

#include <string>
#include <vector>

namespace NpcImages {

using TestSupport::ByteBuilder;

constexpr int RichNodeCount = 17;
constexpr int RichJumpTarget = 10;

// The values of the rich tree that depend on how it was stored.
struct SRichValues {
    std::vector<int> Ids;  // in reading order
    int Timeout = 60;      // escort, stored from part version 6
    int Action = 1;        // activate objective, stored from part version 6
};

inline void VersionAndId(ByteBuilder& b, int partVersion, int id)
{
    b.i32(partVersion);
    if (partVersion >= 5)
        b.i32(id);
}

// Type id and record of the root: a chat box whose answers lead to a trade
// node, a test (true: craft, false: storage), an escort (true: jump), and a
// chain of the ten action nodes.
inline std::string RichTree(int pv, const SRichValues& v)
{
    ByteBuilder b;
    auto id = [&v, n = 0]() mutable { return v.Ids.at(n++); };
    b.i32(0);
    VersionAndId(b, pv, id());
    b.str("Welcome, traveller.");

    b.str("Trade");
    b.i32(1);
    VersionAndId(b, pv, id());

    b.str("Quest?");
    b.i32(19).i32(pv).i32(1).i32(2).i32(3).text("quest1", 64);
    VersionAndId(b, pv, id());
    b.i32(2);
    VersionAndId(b, pv, id());
    b.i32(3);
    VersionAndId(b, pv, id());

    b.str("Escort me");
    b.i32(24).i32(pv).i32(1).i32(2).i32(3).i32(4);
    if (pv >= 6)
        b.i32(v.Timeout);
    VersionAndId(b, pv, id());
    b.i32(60);
    VersionAndId(b, pv, id());
    b.i32(RichJumpTarget);
    b.i32(-1);

    b.str("Rewards");
    b.i32(40).i32(pv).i32(100);
    VersionAndId(b, pv, id());
    b.i32(41).i32(pv).i32(5).i32(1);
    VersionAndId(b, pv, id());
    b.i32(42).i32(pv).name("sword");
    VersionAndId(b, pv, id());
    b.i32(43).i32(pv).i32(7).i32(2);
    VersionAndId(b, pv, id());
    b.i32(44).i32(pv).name("shield");
    VersionAndId(b, pv, id());
    b.i32(45).i32(pv).name("quest1").i32(2);
    VersionAndId(b, pv, id());
    b.i32(46).i32(pv).i32(10).i32(-20);
    VersionAndId(b, pv, id());
    b.i32(47).i32(pv);
    VersionAndId(b, pv, id());
    b.i32(48).i32(pv).text("Well met", 96);
    VersionAndId(b, pv, id());
    b.i32(49).i32(pv).name("quest1").i32(3);
    if (pv >= 6)
        b.i32(v.Action);
    VersionAndId(b, pv, id());
    b.i32(-1);

    b.str("").i32(-1);
    b.str("Bye").i32(-1);
    return b.bytes();
}

struct SManuscriptValues {
    std::string Name = "innkeeper";
    int Counter = 0;            // stored from version 5
    std::string ShopName = "";  // stored from version 7
    int Portrait = 0;           // stored from version 3
};

// Where the legacy trailer of a version 1 to 6 image starts, counted from
// its end: the values, then four lists of 1, 0, 2 and 0 names.
inline int TrailerBytes(int version)
{
    const int values = 3 + (version >= 2) + (version >= 3) + (version >= 4 ? 2 : 0);
    return values * 4 + 4 * 4 + 3 * 32;
}

// `tree` is the root's type id and record, or just -1.
inline std::string Manuscript(int version, const SManuscriptValues& m, const std::string& tree)
{
    ByteBuilder b;
    b.i32(version).name(m.Name);
    if (version >= 5)
        b.i32(m.Counter);
    b.raw(tree);
    if (version >= 7) {
        b.name(m.ShopName).i32(m.Portrait);
        return b.bytes();
    }
    b.i32(11).i32(12).i32(13);
    if (version >= 2)
        b.i32(14);
    if (version >= 3)
        b.i32(m.Portrait);
    if (version >= 4)
        b.i32(15).i32(16);
    b.i32(1).name("dropped").i32(0).i32(2).name("also").name("dropped").i32(0);
    return b.bytes();
}

// A chain of `levels` nodes of part version 7 with ids 0, 1, 2 ...: chat
// boxes continuing through answer 0, tests through their false link and
// give-experience nodes, in turn. Returns the root's type id and record.
inline std::string DeepChain(int levels)
{
    std::string heads;
    std::vector<std::string> tails;
    for (int i = 0; i < levels; ++i) {
        ByteBuilder head;
        ByteBuilder tail;
        switch (i % 3) {
        case 0:
            head.i32(0).i32(7).i32(i).str("").str("");
            for (int answer = 1; answer < 6; ++answer)
                tail.str("").i32(-1);
            break;
        case 1:
            head.i32(19).i32(7).i32(0).i32(i).i32(0).text("", 64).i32(7).i32(i).i32(-1);
            break;
        default:
            head.i32(40).i32(7).i32(i).i32(7).i32(i);
            break;
        }
        heads += head.bytes();
        tails.push_back(tail.bytes());
    }
    std::string image = heads + ByteBuilder().i32(-1).bytes();
    for (auto it = tails.rbegin(); it != tails.rend(); ++it)
        image += *it;
    return image;
}

}  // namespace NpcImages

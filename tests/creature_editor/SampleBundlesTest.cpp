/*
 * Loads the item and effect samples directly through their bundle classes, then checks their
 * counts, their first entries and how many distinct values their fields take.
 */
#include "rpgsystem/EffectTypeBundle.h"
#include "rpgsystem/ItemTypeBundle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The samples give the choosers something to show: several categories,
// levels, alignments, colours and types.
TEST(SampleBundles, LoadWithTheirVariety)
{
    RpgSystem::CItemTypeBundle items;
    // ASSERT stops the test on a failed load, because the loop below would otherwise see no item
    // types and the later checks would only add noise.
    ASSERT_EQ(items.LoadFile(SAMPLES_DIR "/starter-items.yib"), Basic::EFileResult::Done);
    std::set<int> mains, subs, levels;
    for (const RpgSystem::CItemType* item : items.ItemTypes) {
        mains.insert(item->MainCategory);
        // The key 100 × main + sub counts each (main, sub) pair once while SubCategory stays
        // within 0..99; for example, main 3 with sub 7 gives 307.
        subs.insert(item->MainCategory * 100 + item->SubCategory);
        levels.insert(item->Level);
    }
    EXPECT_EQ(items.ItemTypes.size(), 27u);
    EXPECT_STREQ(items.ItemTypes.front()->Name, "Silver Nugget");
    EXPECT_GE(mains.size(), 10u);
    EXPECT_GE(subs.size(), 20u);
    EXPECT_GE(levels.size(), 10u);

    RpgSystem::CEffectTypeBundle effects;
    ASSERT_EQ(effects.LoadFile(SAMPLES_DIR "/starter-effects.yeb"), Basic::EFileResult::Done);
    std::set<int> alignments, colors, types;
    for (const RpgSystem::CEffectType* effect : effects.EffectTypes) {
        alignments.insert(effect->Alignment);
        colors.insert(effect->Color);
        types.insert(effect->Type);
    }
    EXPECT_EQ(effects.GetCount(), 12);
    EXPECT_STREQ(effects.EffectTypes.front()->Name, "Minor Heal");
    EXPECT_STREQ(effects.EffectTypes.front()->String.GetBuffer(), "Heals a little");
    EXPECT_EQ(alignments.size(), 4u);
    EXPECT_EQ(colors.size(), 5u);
    EXPECT_GE(types.size(), 10u);
}

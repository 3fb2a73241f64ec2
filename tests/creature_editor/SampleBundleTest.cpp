// The sample bundle opens in the editor and shows its monsters.
#include "FaunwrightFixture.h"

#include <gtest/gtest.h>

using namespace Windowing;
using namespace FaunwrightTesting;
using Windowing::Testing::User;

// Opens the sample through the editor and checks the creature list and one creature's pages. It
// then saves over the same file and compares the bytes with the sample, so loading followed by
// saving must keep every byte.
TEST_F(FaunwrightTest, SampleBundleOpensAndSavesUnchanged)
{
    TFaunwrightForm& f = form();
    const std::string sample = TestSupport::ReadAll(YS_SAMPLES_DIR "/bestiary.ymb");
    // An empty read means the sample was not found, and the final comparison would then prove
    // nothing.
    ASSERT_FALSE(sample.empty());
    const std::string path = OpenBundle("bestiary.ymb", sample);
    EXPECT_EQ(Lines(f.lb_creatures),
              (std::vector<std::string>{"Ancient_Wyrm", "forest_spider", "goblin_scout", "grave_ghost", "hill_giant",
                                        "innkeeper_mara", "mire_shambler", "plague_rat", "shade_stalker", "wolf"}));
    EXPECT_EQ(f.GetMonsterBundle()->GetFamilyCount(), 3);
    ClickCreature("goblin_scout");
    EXPECT_EQ(f.e_displayname->Text(), "Goblin Scout");
    EXPECT_EQ(Lines(f.lb_items), (std::vector<std::string>{"33% rusty_dagger", "33% bread", "33% torch"}));
    // The message is queued before the click because Save shows it while the click is still
    // running.
    script.ExpectMessage("Bundle saved!", "Message", MB_OK);
    User::Click(f.mi_savebundle);
    EXPECT_EQ(TestSupport::ReadAll(path), sample);
}

/*
 * Opens the bundled ferryman sample through Open Manuscript and checks that its node tree and
 * header fields show as expected. The open dialog is scripted to return the sample's path, and the
 * success message box is expected, before the button is clicked. The tree must list 23 items, ids
 * 0 to 22 in angle brackets, including test, jump, quest, objective and escort nodes. The script
 * name, portrait and shop name edits must then show the header's values.
 */
#include "PalaveraFixture.h"

#include <gtest/gtest.h>

using namespace Windowing;
using Windowing::Testing::User;

TEST_F(PalaveraTest, SampleOpensWithEveryNodeKind)
{
    // The path is handed to the open dialog, and the "Script opened!" box must follow with an OK
    // button.
    script.ExpectFile(form().od_openscript, YS_SAMPLES_DIR "/ferryman.npc")
        .ExpectMessage("Script opened!", "Success", MB_OK);
    User::Click(form().btn_openmanu);
    // Test and set-quest texts include their quest or item name. Jump texts include the target id,
    // here 0 and 9, which are ids of chat option nodes in the same tree.
    EXPECT_EQ(ItemTexts(), (std::vector<std::string>{
                               "0: Chat Options <0>",
                               "1: Trade Box <1>",
                               "2: Craft Box <2>",
                               "3: Item Storage Box <3>",
                               "4: Test (Coins) <4>",
                               "1: Take Coins <5>",
                               "1: Teleport <6>",
                               "1: Set Spawnpoint <7>",
                               "1: Send Message <8>",
                               "2: Chat Options <9>",
                               "1: Jump To: 0 <10>",
                               "5: Test (Quest: lost_oar) <11>",
                               "1: Set Quest: lost_oar <12>",
                               "1: Activate Objective <13>",
                               "1: Give Item <14>",
                               "2: Test (Item: old_oar) <15>",
                               "1: Take Item: old_oar <16>",
                               "1: Give Experience <17>",
                               "1: Give Coins <18>",
                               "1: Set Quest: lost_oar <19>",
                               "6: Escort NPC <20>",
                               "1: Give Experience <21>",
                               "2: Jump To: 9 <22>",
                           }));
    EXPECT_EQ(form().e_scriptname->Text(), "ferryman_aldo");
    // The portrait is shown as decimal text in an edit.
    EXPECT_EQ(form().e_portrait->Text(), "17");
    EXPECT_EQ(form().e_shopname->Text(), "ferry_supplies");
}

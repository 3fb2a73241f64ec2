/*
 * Tests the objective-type help dialog by driving the main form's type combo and help button. A
 * scripted modal expectation checks the dialog's five captions while it is open and then closes
 * it. A parameterized suite checks the help for each combo index from 0 to 7. A second test shows
 * what appears when no type is chosen, and a third sets SelectedType directly to values outside
 * the table. Each ExpectModal must be registered before the click that opens the dialog, because
 * the click only returns once the dialog closes.
 */
#include "TaskwrightFixture.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Windowing;
using Windowing::Testing::User;

namespace {

// One row of expected captions; type is the combo index the test picks, and -1 marks a row that is
// never picked.
struct HelpTexts {
    int type;
    const char* name;
    const char* description;
    const char* param1;
    const char* param2;
    const char* string;
};

// Shown as the parameter or string caption of a type that does not use that field.
const char* const NotUsed = "Not used.";
const char* const NoType = "Error: No objective type selected";

// Rows are ordered by combo index, and the suite creates one test case per row.
const HelpTexts TypeHelp[] = {
    {0, "Exterminate monsters of a certain type",
     "This objective type is fulfilled by killing a number of monsters of the selected type.",
     "Sets the number of monsters that needs to be slain.", NotUsed,
     "Sets the name of the monster type that needs to be defeated."},
    {1, "Exterminate monsters at a certain spawnpoint",
     "This objective is fulfilled by killing a number of monsters at specified location.",
     "Sets the number of monsters that needs to be slain.", NotUsed,
     "Sets the name of the spawnpoint(s) where the monsters are located. These names are edited in the area editor."},
    {2, "Fulfill a requirement",
     "This objective is fulfilled by reaching a certain character requirement, such as minimum strength, level or "
     "similar, including skills.",
     "Sets the requirement 'type'. 0 is 'minimum level', 1 is 'specific deity', 2 is 'specific gender', 3 is "
     "'specific soulcolor', 4 is 'certain class(es)', 5 is 'must know specific skill', 6 is 'must have specialized "
     "specific skill', 7-11 is 'minimum str/con/agi/int/fth' (in that order).",
     "Sets the amount that is required of the 'type'. If the type is deity-related, 0 is gifted and 1 is shining. If "
     "the type is gender-related 0 is male and 1 is female. If the type is color-related, 0 is white, 1 is red, 2 is "
     "green, 3 is blue and 4 is yellow. If the type is skill-related, this value sets the skill id number.",
     NotUsed},
    {3, "Finish the quest before a timer runs out",
     "This objective will run a timer that decreases by one step every second. If the timer reaches 0, the quest "
     "fails.",
     "Sets the number of seconds before the timer runs out.", NotUsed, NotUsed},
    {4, "Use an item on the world",
     "This objective will be triggered when the player uses an item on the world successfully.", NotUsed, NotUsed,
     "Sets the item's dataname that is required to trigger the objective."},
    {5, "Erase all monsters at a certain spawnpoint",
     "This objective is triggered when a named spawnpoint is completely cleared from living monsters.", NotUsed,
     NotUsed, "Name of the spawnpoint that needs to be cleared"},
    {6, "Enter a specific area",
     "This objective is fulfilled when the character enters a named area, such as \"Wraith Woods\".", NotUsed,
     NotUsed, "Name of the area that needs to be reached."},
    {7, "Escort a NPC to a specific coordinate",
     "This objective is in reality controlled by the NPC chat tree, and has no other purpose than just to be visible "
     "to the players.",
     NotUsed, NotUsed, NotUsed},
};

// Compares all five captions, so a stale caption left over from an earlier type also fails the
// check.
void ExpectShown(const TObjTypeDlg& dialog, const HelpTexts& texts)
{
    EXPECT_EQ(dialog.l_objtype->Caption(), texts.name);
    EXPECT_EQ(dialog.l_objdesc->Caption(), texts.description);
    EXPECT_EQ(dialog.l_param1->Caption(), texts.param1);
    EXPECT_EQ(dialog.l_param2->Caption(), texts.param2);
    EXPECT_EQ(dialog.l_string->Caption(), texts.string);
}

class ObjectiveTypeHelp : public TaskwrightTest, public ::testing::WithParamInterface<HelpTexts> {};

}  // namespace

TEST_P(ObjectiveTypeHelp, ExplainsTheTypeChosenInTheCombo)
{
    const HelpTexts& texts = GetParam();
    // The type is picked before the help button is clicked, so the dialog opens on the chosen
    // type.
    User::Pick(form().cmb_objtype, texts.type);
    // The lambda runs while the dialog is modal; clicking OK ends ShowModal so the help click
    // below can return.
    script.ExpectModal(ObjTypeDlg, [&] {
        ExpectShown(*ObjTypeDlg, texts);
        User::Click(ObjTypeDlg->OKBtn);
    });
    User::Click(form().btn_paramhelp);
}

INSTANTIATE_TEST_SUITE_P(EveryType, ObjectiveTypeHelp, ::testing::ValuesIn(TypeHelp));

TEST_F(TaskwrightTest, HelpWithoutATypeShowsTheErrorAndKeepsTheLastTexts)
{
    // Before any type has been shown, the name caption holds the error and the others hold "n/a".
    const HelpTexts nothingShownYet = {-1, NoType, "n/a", "n/a", "n/a", "n/a"};
    script.ExpectModal(ObjTypeDlg, [&] {
        ExpectShown(*ObjTypeDlg, nothingShownYet);
        User::PressEnter(ObjTypeDlg);
    });
    User::Click(form().btn_paramhelp);

    // Showing the help for type 2 once loads that type's texts into the dialog.
    User::Pick(form().cmb_objtype, 2);
    script.ExpectModal(ObjTypeDlg, [] { User::PressEnter(ObjTypeDlg); });
    User::Click(form().btn_paramhelp);

    // Typed text that matches no item leaves the combo without a selection, so the help sees no
    // type.
    User::Type(form().cmb_objtype, "?");
    // Expected result is type 2's row with only the name replaced by the error, because the other
    // captions keep the last texts.
    HelpTexts lastType = TypeHelp[2];
    lastType.name = NoType;
    script.ExpectModal(ObjTypeDlg, [&] {
        ExpectShown(*ObjTypeDlg, lastType);
        User::PressEnter(ObjTypeDlg);
    });
    User::Click(form().btn_paramhelp);
}

// No caller passes a type beyond the tables; the dialog shows it as none.
TEST_F(TaskwrightTest, HelpForATypeBeyondTheTablesShowsTheError)
{
    // 8 is one past the last row, and INT_MAX and INT_MIN test both ends of the int range.
    for (int type : {8, INT_MAX, INT_MIN}) {
        ObjTypeDlg->SelectedType = type;
        script.ExpectModal(ObjTypeDlg, [] { User::PressEnter(ObjTypeDlg); });
        // ShowModal is called on the dialog directly, without the form, and returns mrOk because
        // the script presses Enter.
        EXPECT_EQ(ObjTypeDlg->ShowModal(), mrOk);
        EXPECT_EQ(ObjTypeDlg->l_objtype->Caption(), NoType);
        // In this test no type has been shown yet, so the description is still "n/a".
        EXPECT_EQ(ObjTypeDlg->l_objdesc->Caption(), "n/a");
    }
}

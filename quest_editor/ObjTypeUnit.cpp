/*
 * Shows help for one objective type, chosen through SelectedType before the dialog is shown. The
 * constructor builds a title box and four help boxes, each a group box holding a word-wrapped
 * label. FormShow, run on every showing, fills the five labels from five parallel tables indexed
 * by the type. Every table is sized by TypeCount, and each row position stands for the same type
 * in all five.
 */
#include "quest_editor/ObjTypeUnit.h"

using namespace Windowing;

TObjTypeDlg* ObjTypeDlg = nullptr;

namespace {

// Row i names objective type i; 0 to 7 follow the numbering of the editor's type list.
const char* const TypeNames[TObjTypeDlg::TypeCount] = {
    "Exterminate monsters of a certain type",
    "Exterminate monsters at a certain spawnpoint",
    "Fulfill a requirement",
    "Finish the quest before a timer runs out",
    "Use an item on the world",
    "Erase all monsters at a certain spawnpoint",
    "Enter a specific area",
    "Escort a NPC to a specific coordinate",
};

const char* const Descriptions[TObjTypeDlg::TypeCount] = {
    "This objective type is fulfilled by killing a number of monsters of the selected type.",
    "This objective is fulfilled by killing a number of monsters at specified location.",
    "This objective is fulfilled by reaching a certain character requirement, such as minimum strength, level or "
    "similar, including skills.",
    "This objective will run a timer that decreases by one step every second. If the timer reaches 0, the quest "
    "fails.",
    "This objective will be triggered when the player uses an item on the world successfully.",
    "This objective is triggered when a named spawnpoint is completely cleared from living monsters.",
    "This objective is fulfilled when the character enters a named area, such as \"Wraith Woods\".",
    "This objective is in reality controlled by the NPC chat tree, and has no other purpose than just to be visible "
    "to the players.",
};

// One shared text for every parameter a type ignores.
const char* const NotUsed = "Not used.";

// For type 2 the first number selects the requirement kind and the second gives its amount: kind 0
// with amount 5 means minimum level 5.
const char* const Param1Usages[TObjTypeDlg::TypeCount] = {
    "Sets the number of monsters that needs to be slain.",
    "Sets the number of monsters that needs to be slain.",
    "Sets the requirement 'type'. 0 is 'minimum level', 1 is 'specific deity', 2 is 'specific gender', 3 is "
    "'specific soulcolor', 4 is 'certain class(es)', 5 is 'must know specific skill', 6 is 'must have specialized "
    "specific skill', 7-11 is 'minimum str/con/agi/int/fth' (in that order).",
    "Sets the number of seconds before the timer runs out.",
    NotUsed,
    NotUsed,
    NotUsed,
    NotUsed,
};

const char* const Param2Usages[TObjTypeDlg::TypeCount] = {
    NotUsed,
    NotUsed,
    "Sets the amount that is required of the 'type'. If the type is deity-related, 0 is gifted and 1 is shining. If "
    "the type is gender-related 0 is male and 1 is female. If the type is color-related, 0 is white, 1 is red, 2 is "
    "green, 3 is blue and 4 is yellow. If the type is skill-related, this value sets the skill id number.",
    NotUsed,
    NotUsed,
    NotUsed,
    NotUsed,
    NotUsed,
};

// Types 1 and 5 both name spawnpoints: type 1 counts kills there, type 5 needs it empty.
const char* const StringUsages[TObjTypeDlg::TypeCount] = {
    "Sets the name of the monster type that needs to be defeated.",
    "Sets the name of the spawnpoint(s) where the monsters are located. These names are edited in the area editor.",
    NotUsed,
    NotUsed,
    "Sets the item's dataname that is required to trigger the objective.",
    "Name of the spawnpoint that needs to be cleared",
    "Name of the area that needs to be reached.",
    NotUsed,
};

// Help boxes stand 104 apart (97 high plus a 7 gap): tops 56, 160, 264 and 368, so the last ends
// at 465, above OK at 476.
constexpr int BoxLeft = 16;
constexpr int BoxWidth = 409;
constexpr int TextBoxHeight = 97;

}  // namespace

TObjTypeDlg::TObjTypeDlg()
{
    SetCaption("Objective Type Information");
    SetBorderStyle(bsDialog);
    SetClientSize(446, 506);

    // Built here rather than by AddHelpBox: it is only 41 high and its label keeps default sizing
    // for a one-line name.
    gb_objtype = new TGroupBox(this);
    gb_objtype->SetCaption("Objective Type");
    gb_objtype->SetBounds(BoxLeft, 8, BoxWidth, 41);
    l_objtype = new TLabel(gb_objtype);
    l_objtype->SetBounds(8, 16, 0, 0);
    // Placeholder; FormShow overwrites it on every showing.
    l_objtype->SetCaption("l_objtype");

    // Each call stores the new group box into the member through the reference and returns its
    // label.
    l_objdesc = AddHelpBox(gb_desc, "Description of the selected type", 56);
    l_param1 = AddHelpBox(gb_parameter1, "Usage of parameter 1", 160);
    l_param2 = AddHelpBox(gb_param2, "Usage of parameter 2", 264);
    l_string = AddHelpBox(gb_string, "Usage of the string parameter", 368);

    OKBtn = new TButton(this);
    OKBtn->SetCaption("OK");
    OKBtn->SetBounds(183, 476, 75, 25);
    OKBtn->SetModalResult(mrOk);
    OKBtn->SetDefault(true);

    OnShow = Bind(this, &TObjTypeDlg::FormShow);
}

// The label is inset 8 on each side and 16 from the top: 409 - 16 = 393 wide, 97 - 24 = 73 high.
TLabel* TObjTypeDlg::AddHelpBox(TGroupBox*& box, const char* caption, int top)
{
    box = new TGroupBox(this);
    box->SetCaption(caption);
    box->SetBounds(BoxLeft, top, BoxWidth, TextBoxHeight);
    auto* label = new TLabel(box);
    // Fixed size with word wrap, so long usage texts wrap within the 393 by 73 area.
    label->SetAutoSize(false);
    label->SetWordWrap(true);
    label->SetBounds(8, 16, 393, 73);
    // Shown until FormShow sets a valid type.
    label->SetCaption("n/a");
    return label;
}

void TObjTypeDlg::FormShow(TObject*)
{
    // A type beyond the tables is shown like no type at all.
    if (SelectedType < 0 || SelectedType >= TypeCount) {
        // For an out-of-range type only the title changes; the four help labels keep what they
        // showed before, which is "n/a" on a first showing.
        l_objtype->SetCaption("Error: No objective type selected");
        return;
    }
    // The index was checked above, so every table is read within its TypeCount rows.
    l_objtype->SetCaption(TypeNames[SelectedType]);
    l_objdesc->SetCaption(Descriptions[SelectedType]);
    l_param1->SetCaption(Param1Usages[SelectedType]);
    l_param2->SetCaption(Param2Usages[SelectedType]);
    l_string->SetCaption(StringUsages[SelectedType]);
}

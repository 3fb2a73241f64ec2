/*
 * Drives the main Taskwright form as a user would, through User actions and a script that answers
 * file dialogs and message boxes. It checks the quest held by the form (GetQuest), the widgets and
 * the bytes written to disk. The helpers build expected quest files with ByteBuilder in the stored
 * layout, and Shown turns the whole window into one comparable string. Every file dialog and
 * message a click causes must be scripted before that click. TabOrderFollowsTheForm walks Qt's
 * focus chain, and the last test checks non-ASCII file names in both directions.
 */
#include "TaskwrightFixture.h"

#include "support/ByteBuilder.h"
#include "support/ChosenNames.h"
#include "support/FileDescriptors.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

using namespace Windowing;
using Windowing::Testing::User;
using TestSupport::ByteBuilder;
using TestSupport::NoFreeFileDescriptors;
using TestSupport::ReadAll;
using TestSupport::TempDir;

namespace {

constexpr int Version2 = 2;
constexpr int Version1 = 1;
constexpr int DescriptionWidth = 64;
constexpr int ClearedType = -1;

// Writes one slot as a cleared quest stores it, without flags; version 2 callers append the u32
// flags themselves.
ByteBuilder& ClearedObjective(ByteBuilder& bytes)
{
    return bytes.i32(ClearedType).i32(0).i32(0).name("").text("", DescriptionWidth);
}

// The quest of the user's road below: only objective 3 is in use.
std::string WolfHuntFile()
{
    ByteBuilder bytes;
    bytes.i32(Version2).name("wolf_hunt").name("The Wolf Hunt");
    for (int slot = 0; slot < 6; ++slot) {
        // Slot 2 is objective 3. Its param1 7 comes from the typed "7x" and its param2 0 from
        // "x7", and flag 1 is the hidden bit.
        if (slot == 2)
            bytes.i32(5).i32(7).i32(0).name("wolfden_north").text("Clear the wolf den", DescriptionWidth).u32(1);
        else
            ClearedObjective(bytes).u32(0);
    }
    return bytes.bytes();
}

// Version 1 stores no flags.
std::string OldQuestFile()
{
    ByteBuilder bytes;
    bytes.i32(Version1).name("old_quest").name("An Old Quest");
    // Only slot 0 is in use, and no slot has flags.
    bytes.i32(0).i32(3).i32(0).name("Grey Wolf").text("Slay 3 grey wolves", DescriptionWidth);
    for (int slot = 1; slot < 6; ++slot)
        ClearedObjective(bytes);
    return bytes.bytes();
}

// A cleared quest whose first objective has these flags.
std::string FlaggedQuestFile(std::uint32_t flags)
{
    ByteBuilder bytes;
    bytes.i32(Version2).name("").name("");
    // Only the first slot carries the given flags.
    ClearedObjective(bytes).u32(flags);
    for (int slot = 1; slot < 6; ++slot)
        ClearedObjective(bytes).u32(0);
    return bytes.bytes();
}

// The radio buttons in slot order, so index i is objective i + 1.
std::vector<TRadioButton*> Radios(const TTaskwrightForm& f)
{
    return {f.rb_obj1, f.rb_obj2, f.rb_obj3, f.rb_obj4, f.rb_obj5, f.rb_obj6};
}

// Everything the window shows, one line per part, so a mismatch reads well.
std::string Shown(const TTaskwrightForm& f)
{
    std::string radios;
    // Each radio becomes "(x) caption; " or "( ) caption; ", so both its check state and its "*"
    // mark are compared.
    for (const TRadioButton* radio : Radios(f))
        radios += (radio->Checked() ? "(x) " : "( ) ") + radio->Caption() + "; ";
    // ItemIndex is -1 when no combo item is selected, and that shows as "type: -1 ".
    return "name: " + f.e_questname->Text() + "\ntitle: " + f.e_questdesc->Text() + "\nradios: " + radios +
           "\ntype: " + std::to_string(f.cmb_objtype->ItemIndex()) + " " + f.cmb_objtype->Text() +
           "\ndescription: " + f.e_objdesc->Text() + "\nparameters: " + f.e_objparam1->Text() + " " +
           f.e_objparam2->Text() + "\nstring: " + f.e_objstring->Text() +
           "\nhidden: " + (f.cb_notactivatedflag->Checked() ? "yes" : "no") + "\n";
}

// After a clear, objective 3 stays checked and no caption carries the "*" mark.
const char* const ClearedRadios =
    "( ) Objective 1; ( ) Objective 2; (x) Objective 3; ( ) Objective 4; ( ) Objective 5; ( ) Objective 6; ";

}  // namespace

TEST_F(TaskwrightTest, UserRoadSavesTheQuestAndLoadsItBack)
{
    TTaskwrightForm& f = form();
    User::Type(f.e_questname, "wolf_hunt");
    User::Type(f.e_questdesc, "The Wolf Hunt");
    User::Click(f.rb_obj3);
    User::Pick(f.cmb_objtype, 5);
    User::Type(f.e_objparam1, "7x");
    User::Type(f.e_objparam2, "x7");
    User::Type(f.e_objdesc, "Clear the wolf den");
    User::Type(f.e_objstring, "wolfden_north");
    // Checking the box sets the hidden bit, which is saved as flags 1.
    User::Click(f.cb_notactivatedflag);

    TempDir dir;
    const std::string path = dir.Path("wolf.quest");
    // The save dialog is answered with a path without an extension, and the file is expected at
    // wolf.quest. The success message must follow the save.
    script.ExpectFile(f.sd_savequest, dir.Path("wolf")).ExpectMessage("Quest saved!", "Success", MB_OK);
    User::Click(f.btn_savequest);
    EXPECT_EQ(ReadAll(path), WolfHuntFile());

    // Clearing the quest resets every field while radio 3 stays selected.
    User::Click(f.btn_clear);
    EXPECT_EQ(Shown(f), std::string("name: \ntitle: \nradios: ") + ClearedRadios +
                            "\ntype: -1 \ndescription: \nparameters: 0 0\nstring: \nhidden: no\n");

    script.ExpectFile(f.od_openquest, path).ExpectMessage("Quest loaded!", "Success", MB_OK);
    User::Click(f.btn_loadquest);
    // After loading, objective 3 is marked "* " because its type is in use, and the combo shows
    // type 5's name.
    EXPECT_EQ(Shown(f), "name: wolf_hunt\ntitle: The Wolf Hunt\n"
                        "radios: ( ) Objective 1; ( ) Objective 2; (x) * Objective 3; ( ) Objective 4; "
                        "( ) Objective 5; ( ) Objective 6; \n"
                        "type: 5 Erase all monsters at a certain spawnpoint\ndescription: Clear the wolf den\n"
                        "parameters: 7 0\nstring: wolfden_north\nhidden: yes\n");
}

TEST_F(TaskwrightTest, RadioCaptionsMarkTheSlotsInUseAtEachRefresh)
{
    TTaskwrightForm& f = form();
    User::Click(f.rb_obj3);
    User::Pick(f.cmb_objtype, 0);
    // Picking a type does not change the caption until something refreshes the captions.
    EXPECT_EQ(f.rb_obj3->Caption(), "Objective 3");  // until the next refresh

    User::Click(f.rb_obj1);
    // Clearing objective 1 triggers a refresh, which marks objective 3 as in use.
    User::Click(f.btn_clearobj);
    EXPECT_EQ(f.rb_obj3->Caption(), "* Objective 3");
    EXPECT_EQ(f.rb_obj1->Caption(), "Objective 1");

    // Typed text that names no item leaves the slot empty again.
    User::Click(f.rb_obj3);
    // Text that names no combo item stores type -1, so the refresh removes the mark.
    User::Type(f.cmb_objtype, "Kill");
    User::Click(f.btn_clearobj);
    EXPECT_EQ(f.GetQuest().Objectives[2].Type, -1);
    EXPECT_EQ(f.rb_obj3->Caption(), "Objective 3");
}

TEST_F(TaskwrightTest, ClearObjectiveKeepsTheHiddenFlagAndNewQuestClearsIt)
{
    TTaskwrightForm& f = form();
    User::Click(f.rb_obj2);
    User::Pick(f.cmb_objtype, 4);
    User::Type(f.e_objstring, "torch");
    User::Click(f.cb_notactivatedflag);

    // Clearing an objective resets its type and string but keeps its flags; only clearing the
    // whole quest resets the flags.
    User::Click(f.btn_clearobj);
    EXPECT_TRUE(f.cb_notactivatedflag->Checked());
    EXPECT_EQ(f.GetQuest().Objectives[1].Flags, 1u);
    EXPECT_EQ(f.GetQuest().Objectives[1].Type, -1);
    EXPECT_STREQ(f.GetQuest().Objectives[1].StringParam, "");

    User::Click(f.btn_clear);
    EXPECT_FALSE(f.cb_notactivatedflag->Checked());
    EXPECT_EQ(f.GetQuest().Objectives[1].Flags, 0u);
}

TEST_F(TaskwrightTest, HiddenFlagKeepsTheOtherBits)
{
    TTaskwrightForm& f = form();
    TempDir dir;
    // 0x80000006 has bit 0 clear, so the box loads unchecked. Each click then toggles bit 0 alone:
    // 0x80000006 becomes 0x80000007 and then 0x80000006 again.
    script.ExpectFile(f.od_openquest, dir.Write("flags.quest", FlaggedQuestFile(0x80000006)))
        .ExpectMessage("Quest loaded!", "Success", MB_OK);
    User::Click(f.btn_loadquest);
    EXPECT_FALSE(f.cb_notactivatedflag->Checked());
    User::Click(f.cb_notactivatedflag);
    EXPECT_EQ(f.GetQuest().Objectives[0].Flags, 0x80000007u);
    User::Click(f.cb_notactivatedflag);
    EXPECT_EQ(f.GetQuest().Objectives[0].Flags, 0x80000006u);
}

TEST_F(TaskwrightTest, EachObjectiveShowsItsOwnValues)
{
    TTaskwrightForm& f = form();
    // These values go to objective 1, and objective 2 must then show its own zeros and an empty
    // description.
    User::Type(f.e_objparam1, "12");
    User::Type(f.e_objdesc, "first");
    User::Click(f.rb_obj2);
    EXPECT_EQ(f.e_objparam1->Text(), "0");
    EXPECT_EQ(f.e_objdesc->Text(), "");
    // The pasted negative value goes to objective 2's param2, while objective 1's param2 stays 0.
    User::Paste(f.e_objparam2, "-34");

    User::Click(f.rb_obj1);
    EXPECT_EQ(f.e_objparam1->Text(), "12");
    EXPECT_EQ(f.e_objparam2->Text(), "0");
    EXPECT_EQ(f.e_objdesc->Text(), "first");
    // Deleting both digits leaves an empty edit, which is stored as 0.
    User::Backspace(f.e_objparam1, 2);
    EXPECT_EQ(f.GetQuest().Objectives[0].Param1, 0);
    EXPECT_EQ(f.GetQuest().Objectives[1].Param2, -34);
}

TEST_F(TaskwrightTest, LongTextsAreCutWhereTheyAreStored)
{
    TTaskwrightForm& f = form();
    const std::string name(40, 'n');
    const std::string description(70, 'd');
    // The name field stores 31 characters and the description 63, one less than the field width in
    // each case.
    User::Paste(f.e_questname, name);
    User::Paste(f.e_objdesc, description);
    EXPECT_EQ(f.GetQuest().Name, name.substr(0, 31));
    EXPECT_EQ(f.GetQuest().Objectives[0].Description, description.substr(0, 63));
    EXPECT_EQ(f.e_questname->Text(), name);  // the edit keeps what was typed
}

TEST_F(TaskwrightTest, Version1FileLoadsWithoutHiddenFlags)
{
    TTaskwrightForm& f = form();
    // The box is checked first, so the version 1 load must clear it.
    User::Click(f.cb_notactivatedflag);
    TempDir dir;
    script.ExpectFile(f.od_openquest, dir.Write("old.quest", OldQuestFile()))
        .ExpectMessage("Quest loaded!", "Success", MB_OK);
    User::Click(f.btn_loadquest);
    EXPECT_EQ(Shown(f), "name: old_quest\ntitle: An Old Quest\n"
                        "radios: (x) * Objective 1; ( ) Objective 2; ( ) Objective 3; ( ) Objective 4; "
                        "( ) Objective 5; ( ) Objective 6; \n"
                        "type: 0 Exterminate monsters of a certain type\ndescription: Slay 3 grey wolves\n"
                        "parameters: 3 0\nstring: Grey Wolf\nhidden: no\n");
    EXPECT_EQ(f.GetQuest().Objectives[0].Flags, 0u);
}

// A read that fails leaves the quest as it was; the window is refreshed. A
// file is read when it holds one whole quest and nothing after it.
TEST_F(TaskwrightTest, FilesThatAreNotOneWholeQuestAreNotLoaded)
{
    TTaskwrightForm& f = form();
    User::Type(f.e_questname, "keep_me");
    User::Click(f.rb_obj3);
    User::Pick(f.cmb_objtype, 6);
    // Snapshot taken to compare with the quest after each rejected load.
    const RpgSystem::CQuestType before = f.GetQuest();
    // Objective 3 shows "* " here although picking alone did not mark it: the failed load still
    // refreshes the window.
    const std::string refreshed = "name: keep_me\ntitle: \nradios: ( ) Objective 1; ( ) Objective 2; "
                                  "(x) * Objective 3; ( ) Objective 4; ( ) Objective 5; ( ) Objective 6; \n"
                                  "type: 6 Enter a specific area\ndescription: \nparameters: 0 0\nstring: \n"
                                  "hidden: no\n";

    std::vector<std::pair<std::string, std::string>> files;  // what, bytes
    const std::string fullFiles[] = {WolfHuntFile(), OldQuestFile()};
    for (const std::string& full : fullFiles) {
        // Each case is labelled with the file's first byte shown as a number.
        const std::string version = "version " + std::to_string(full[0]) + ", ";
        // Cases cover an empty file, a partial header, a cut inside the objectives and a file one
        // byte short.
        for (std::size_t size : {std::size_t{0}, std::size_t{3}, std::size_t{100}, full.size() - 1})
            files.emplace_back(version + std::to_string(size) + " bytes", full.substr(0, size));
        // A whole quest followed by extra bytes, even a single zero, must also be rejected.
        files.emplace_back(version + "one byte after it", full + '\0');
        files.emplace_back(version + "seven bytes after it", full + "seven b");
    }
    // A file of another format, sized unlike a quest.
    files.emplace_back("a monster bundle", ReadAll(YS_SAMPLES_DIR "/bestiary.ymb"));

    TempDir dir;
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        script.ExpectFile(f.od_openquest, dir.Write("not.quest", bytes))
            .ExpectMessage("Unable to read the quest!", "Error", MB_ICONEXCLAMATION);
        User::Click(f.btn_loadquest);
        // The quest must be unchanged after each rejected file.
        EXPECT_TRUE(f.GetQuest() == before);
        EXPECT_EQ(Shown(f), refreshed);
    }
}

// A file that cannot be opened changes nothing, not even the radio captions.
TEST_F(TaskwrightTest, FileThatCannotBeOpenedChangesNothing)
{
    TTaskwrightForm& f = form();
    User::Click(f.rb_obj3);
    User::Pick(f.cmb_objtype, 1);
    const std::string shownBefore = Shown(f);
    TempDir dir;
    script.ExpectFile(f.od_openquest, dir.Write("wolf.quest", WolfHuntFile()))
        .ExpectMessage("Unable to open the file!", "Error", MB_ICONEXCLAMATION);
    {
        // While exhausted is alive the load's open fails; its scope ends before the checks so
        // descriptors are available again.
        NoFreeFileDescriptors exhausted;
        User::Click(f.btn_loadquest);
    }
    EXPECT_EQ(Shown(f), shownBefore);
    // Objective 3 still holds type 1, which was picked before the failed open.
    EXPECT_EQ(f.GetQuest().Objectives[2].Type, 1);
}

TEST_F(TaskwrightTest, FailedSavesAreReported)
{
    TTaskwrightForm& f = form();
    TempDir dir;
    const std::string full = dir.Path("full.quest");
    // The link to /dev/full opens but cannot be written, giving the save error. The directory
    // cannot be created as a file, giving the create error.
    std::filesystem::create_symlink("/dev/full", full);
    const std::string folder = dir.Path("folder.quest");
    std::filesystem::create_directory(folder);

    script.ExpectFile(f.sd_savequest, full).ExpectMessage("Unable to save the quest!", "Error", MB_ICONEXCLAMATION);
    User::Click(f.btn_savequest);
    script.ExpectFile(f.sd_savequest, folder).ExpectMessage("Unable to create the file!", "Error", MB_ICONEXCLAMATION);
    User::Click(f.btn_savequest);
}

TEST_F(TaskwrightTest, CancelledFileDialogsDoNothing)
{
    TTaskwrightForm& f = form();
    User::Type(f.e_questname, "kept");
    // Both cancellations are scripted in click order, and neither may change the typed name.
    script.ExpectFileCancel(f.od_openquest).ExpectFileCancel(f.sd_savequest);
    User::Click(f.btn_loadquest);
    User::Click(f.btn_savequest);
    EXPECT_STREQ(f.GetQuest().Name, "kept");
}

TEST_F(TaskwrightTest, TabOrderFollowsTheForm)
{
    TTaskwrightForm& f = form();
    const std::vector<TControl*> expected = {
        f.e_questname, f.e_questdesc,  f.btn_clear,   f.btn_loadquest, f.btn_savequest, f.rb_obj1,
        f.rb_obj2,     f.rb_obj3,      f.rb_obj4,     f.rb_obj5,       f.rb_obj6,       f.e_objdesc,
        f.cmb_objtype, f.e_objparam1,  f.e_objparam2, f.e_objstring,   f.btn_paramhelp, f.btn_clearobj,
        f.cb_notactivatedflag,
    };
    std::vector<QWidget*> expectedWidgets;
    for (TControl* control : expected)
        expectedWidgets.push_back(control->Widget());

    std::vector<QWidget*> chain;
    // The walk follows Qt's focus chain from the form back to itself and keeps only the listed
    // widgets, so other widgets in the chain do not affect the order.
    for (QWidget* w = f.Widget()->nextInFocusChain(); w != f.Widget(); w = w->nextInFocusChain()) {
        if (std::find(expectedWidgets.begin(), expectedWidgets.end(), w) != expectedWidgets.end())
            chain.push_back(w);
    }
    EXPECT_EQ(chain, expectedWidgets);
}

// Names chosen in the folder "bücher€": those that Windows-1252 holds reach
// the file so named; the others are refused and change nothing.
TEST_F(TaskwrightTest, NamesBeyondAsciiReachTheFileSoNamedOrAreRefused)
{
    using namespace TestSupport;
    TTaskwrightForm& f = form();
    TempDir dir;
    std::filesystem::create_directory(dir.Path(FolderOnDisk));
    for (const ChosenName& name : ChosenNames(".quest")) {
        SCOPED_TRACE(name.onDisk);
        const std::string path = dir.Path(FolderOnDisk + "/" + name.onDisk);
        User::Paste(f.e_questname, "wolf_hunt");
        ExpectChoice(script, f.sd_savequest, path, name, "Quest saved!", "Success");
        User::Click(f.btn_savequest);
        // A file is created only for names that have a shown form.
        EXPECT_EQ(std::filesystem::exists(path), name.shown.has_value());
        if (!name.shown)
            dir.Write(FolderOnDisk + "/" + name.onDisk, "");
        User::Paste(f.e_questname, "changed");
        ExpectChoice(script, f.od_openquest, path, name, "Quest loaded!", "Success");
        User::Click(f.btn_loadquest);
        // Finish ends this name's script, so a leftover expectation cannot carry into the next
        // name.
        script.Finish();
        EXPECT_EQ(f.e_questname->Text(), name.shown ? "wolf_hunt" : "changed");
        if (name.shown) {
            // After a load, the dialog reports the chosen file as its shown name inside the shown
            // folder name.
            EXPECT_EQ(f.od_openquest->FileName(), dir.Path(FolderShown + "/" + *name.shown));
        }
    }
}

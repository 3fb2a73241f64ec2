// The File and Monsters commands, each from one starting state.
#include "FaunwrightFixture.h"
#include "support/ChosenNames.h"
#include "support/GuardedFifo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

using namespace Windowing;
using namespace FaunwrightTesting;
using MonsterTest::StoredMonster;
using RpgSystem::CMonsterType;
using RpgSystem::CMonsterTypeBundle;
using Windowing::Testing::User;
using Names = std::vector<std::string>;

namespace {

const int ErrorFlags = MB_ICONEXCLAMATION;

// rat is shown; Wolf and wolf come from a file that allows case duplicates.
std::string StartFile()
{
    // The stored order is rat, Wolf, wolf, bat, with levels 5, 20, 30 and 7. The rows expect the
    // opened bundle in the byte-wise sorted order of StartNames, with upper case first, so "Wolf"
    // comes before "bat". Nothing in this file tests case-insensitive uniqueness.
    return BundleFile({Monster("rat", 5), Monster("Wolf", 20), Monster("wolf", 30), Monster("bat", 7)});
}

std::string MonFile(const std::string& dataName, int level = 3)
{
    // The level is narrowed to std::uint8_t, so only levels 0 to 255 come through unchanged.
    StoredMonster monster = Monster(dataName, static_cast<std::uint8_t>(level));
    // Serves both as the input for import rows and as the exact bytes an export must produce. For
    // example, exporting rat must equal MonFile("rat", 5), because rat was stored with level 5.
    return MonsterTest::MonsterImage(CMonsterType::CurrentVersion, monster);
}

Names BundleNames(const CMonsterTypeBundle* bundle)
{
    Names names;
    // A null bundle gives a marker entry instead of an empty list, so a row can tell "no bundle"
    // apart from "an empty bundle" by value alone.
    if (!bundle)
        return {"(no bundle)"};
    // GetMonsterTypes is called through a non-const pointer, hence the cast. The names keep the
    // bundle's own order.
    for (const CMonsterType* type : const_cast<CMonsterTypeBundle*>(bundle)->GetMonsterTypes())
        names.emplace_back(type->DataName);
    return names;
}

Names FileNames(const std::string& path)
{
    // Loads into a separate bundle, so the check sees what was written to disk, not what the
    // window holds in memory.
    CMonsterTypeBundle bundle;
    // Any result other than Done yields a marker, so a write that failed or was cut short shows up
    // as a plain mismatch in the expectation.
    if (bundle.LoadFile(path.c_str()) != Basic::EFileResult::Done)
        return {"(unreadable)"};
    return BundleNames(&bundle);
}

Names FolderEntries(const std::string& folder)
{
    // A std::set sorts the entries, so the result does not depend on directory iteration order.
    // Sub-folders, links and pipes count as entries too.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return Names(names.begin(), names.end());
}

// The names of StartFile in the order the bundle holds them after loading.
const Names StartNames = {"Wolf", "bat", "rat", "wolf"};

class Commands : public FaunwrightTest {
protected:
    void Start(bool withBundle)
    {
        // With no bundle the window keeps its initial state, and startPath stays empty.
        if (!withBundle)
            return;
        // Every row with a bundle starts from start.ymb, with rat selected as the current monster.
        startPath = OpenBundle("start.ymb", StartFile());
        ClickCreature("rat");
    }

    std::string Full()
    {
        const std::string path = dir.Path("full.ymb");
        // A link to /dev/full keeps the chosen path inside the test folder while every write
        // through it fails for lack of space. create_symlink throws if the path exists, so the row
        // loop removes it after each row.
        std::filesystem::create_symlink("/dev/full", path);
        return path;
    }

    std::string Folder()
    {
        const std::string path = dir.Path("folder.mon");
        // A directory carrying a monster file's name, so that opening it for writing fails.
        std::filesystem::create_directory(path);
        return path;
    }

    // Runs `act` with a named pipe to choose; nothing may wait on it, and
    // nothing may be left beside it.
    void WithPipe(const std::function<void(const std::string& pipe)>& act)
    {
        const std::string folder = dir.Path("pipes");
        // A separate folder, so the entry check below sees only what the command left beside the
        // pipe.
        std::filesystem::create_directory(folder);
        {
            const TestSupport::GuardedFifo pipe(folder + "/named.pipe");
            // The command runs while the pipe exists; the pipe is destroyed at the end of this
            // block, before the folder is removed.
            act(pipe.Path());
            // A command that opened the pipe and blocked waiting for a peer would show up here.
            EXPECT_FALSE(pipe.Waited());
            // No temporary or partial file may remain next to the pipe after a refused command.
            EXPECT_EQ(FolderEntries(folder), Names{"named.pipe"});
        }
        std::filesystem::remove_all(folder);
    }

    std::string startPath;
};

struct CommandRow {
    const char* name;
    std::function<void(TFaunwrightForm& f)> act;
    // BundleNames of the window's bundle, so "(no bundle)" when there is none.
    Names bundle;            // in the bundle's order
    Names list;              // the creature list's lines
    std::string current;     // data name of the current monster, or "(none)"
    // Joined with dir.Path when withBundle is set. The row without a bundle expects the label's
    // initial caption "l_directory" instead.
    std::string directory;   // file name in the test folder, or the text shown
    // Whether the window holds a file name to save to; after "new" it does not, so Save must ask
    // for one.
    bool hasFileName;
    bool withBundle = true;
};

}  // namespace

TEST_F(Commands, EachCommandLeavesTheWindowAsExpected)
{
    // Holds the same names as StartNames. It is used for the list column, which shows the creature
    // list's lines.
    const Names wolfBatRat = {"Wolf", "bat", "rat", "wolf"};
    const CommandRow rows[] = {
        {"new",
         [](TFaunwrightForm& f) { User::Click(f.mi_newbundle); },
         {}, {}, "(none)", "start.ymb", false},
        {"open good",
         [this](TFaunwrightForm&) { this->OpenBundle("other.ymb", BundleFile({Monster("owl")})); },
         {"owl"}, {"owl"}, "(none)", "other.ymb", true},
        {"open truncated",
         [this](TFaunwrightForm& f) {
             // One byte short of a valid bundle. The open must be refused and leave the started
             // bundle, the selection and the label as they were.
             const std::string whole = BundleFile({Monster("owl")});
             // ExpectFile queues the path the open dialog will return; the chained message is the
             // error box the refusal must raise.
             this->script.ExpectFile(f.od_openbundle, this->dir.Write("short.ymb", whole.substr(0, whole.size() - 1)))
                 .ExpectMessage("Unable to open bundle", "Error", ErrorFlags);
             User::Click(f.mi_openbundle);
         },
         StartNames, wolfBatRat, "rat", "start.ymb", true},
        {"save after open",
         [this](TFaunwrightForm& f) {
             // Save with a known file name writes without a dialog and confirms with a message.
             this->script.ExpectMessage("Bundle saved!", "Message", MB_OK);
             User::Click(f.mi_savebundle);
             // Reloading the file shows that the saved bytes hold the same four names.
             EXPECT_EQ(FileNames(this->startPath), StartNames);
         },
         StartNames, wolfBatRat, "rat", "start.ymb", true},
        {"save after new asks for a name and says nothing",
         [this](TFaunwrightForm& f) {
             User::Click(f.mi_newbundle);
             // After "new" there is no file name, so Save opens the save dialog. The row expects
             // no confirmation message, and the label switches to new.yml.
             this->script.ExpectFile(f.sd_savebundle, this->dir.Path("new.ymb"));
             User::Click(f.mi_savebundle);
             // An empty bundle still writes a file that loads back as empty.
             EXPECT_EQ(FileNames(this->dir.Path("new.ymb")), Names{});
         },
         {}, {}, "(none)", "new.ymb", true},
        {"save failing",
         [this](TFaunwrightForm& f) {
             std::filesystem::remove(this->startPath);
             // Replacing the file with a directory of the same path makes the save fail.
             std::filesystem::create_directory(this->startPath);
             this->script.ExpectMessage("Unable to save bundle", "Error", ErrorFlags);
             User::Click(f.mi_savebundle);
             // The directory is removed so the next row can write start.ymb again.
             std::filesystem::remove(this->startPath);
         },
         StartNames, wolfBatRat, "rat", "start.ymb", true},
        {"save as",
         [this](TFaunwrightForm& f) {
             this->script.ExpectFile(f.sd_savebundle, this->dir.Path("copy.ymb"));
             User::Click(f.mi_savebundleas);
             // Save As changes the label to the new path and writes the same names there.
             EXPECT_EQ(FileNames(this->dir.Path("copy.ymb")), StartNames);
         },
         StartNames, wolfBatRat, "rat", "copy.ymb", true},
        {"save as failing",
         [this](TFaunwrightForm& f) {
             // The failing Save As leaves the label on start.ymb, as the row expects.
             this->script.ExpectFile(f.sd_savebundle, this->Full()).ExpectMessage("Unable to save bundle", "Error", ErrorFlags);
             User::Click(f.mi_savebundleas);
         },
         StartNames, wolfBatRat, "rat", "start.ymb", true},
        {"export",
         [this](TFaunwrightForm& f) {
             this->script.ExpectFile(f.sd_savemonster, this->dir.Path("rat.mon"))
                 .ExpectMessage("Monster exported", "Success", MB_OK);
             User::Click(f.mi_export);
             // The export must match byte for byte a file written by the test helper for rat at
             // level 5.
             EXPECT_EQ(TestSupport::ReadAll(this->dir.Path("rat.mon")), MonFile("rat", 5));
         },
         StartNames, wolfBatRat, "rat", "start.ymb", true},
        {"export to a folder",
         [this](TFaunwrightForm& f) {
             // Opening the target fails here, while the full-device row fails later, at writing.
             // The two failures expect different messages.
             this->script.ExpectFile(f.sd_savemonster, this->Folder()).ExpectMessage("Unable to open file", "Error", ErrorFlags);
             User::Click(f.mi_export);
         },
         StartNames, wolfBatRat, "rat", "start.ymb", true},
        {"export to a full device",
         [this](TFaunwrightForm& f) {
             this->script.ExpectFile(f.sd_savemonster, this->Full()).ExpectMessage("Unable to write file", "Error", ErrorFlags);
             User::Click(f.mi_export);
         },
         StartNames, wolfBatRat, "rat", "start.ymb", true},
        {"import a new monster",
         [this](TFaunwrightForm& f) {
             // The imported owl takes its sorted place in the bundle and the list, while rat stays
             // current.
             this->script.ExpectFile(f.od_openmonster, this->dir.Write("owl.mon", MonFile("owl")));
             User::Click(f.mi_import);
         },
         {"Wolf", "bat", "owl", "rat", "wolf"}, {"Wolf", "bat", "owl", "rat", "wolf"}, "rat", "start.ymb", true},
        {"import truncated",
         [this](TFaunwrightForm& f) {
             const std::string whole = MonFile("owl");
             // The row cuts one byte from a valid file.
             this->script.ExpectFile(f.od_openmonster, this->dir.Write("owl.mon", whole.substr(0, whole.size() - 1)))
                 .ExpectMessage("Unable to read file", "Error", ErrorFlags);
             User::Click(f.mi_import);
         },
         StartNames, wolfBatRat, "rat", "start.ymb", true},
        {"import a monster file with a byte more",
         [this](TFaunwrightForm& f) {
             // One trailing byte too many is refused just like one too few, so the import expects
             // a monster file of exact length.
             this->script.ExpectFile(f.od_openmonster, this->dir.Write("owl.mon", MonFile("owl") + '\0'))
                 .ExpectMessage("Unable to read file", "Error", ErrorFlags);
             User::Click(f.mi_import);
         },
         StartNames, wolfBatRat, "rat", "start.ymb", true},
        {"import a bundle renamed to .mon",
         [this](TFaunwrightForm& f) {
             // A valid bundle carrying a monster extension is refused as a monster file.
             this->script.ExpectFile(f.od_openmonster, this->dir.Write("owl.mon", BundleFile({Monster("owl")})))
                 .ExpectMessage("Unable to read file", "Error", ErrorFlags);
             User::Click(f.mi_import);
         },
         StartNames, wolfBatRat, "rat", "start.ymb", true},
        {"open a named pipe",
         [this](TFaunwrightForm& f) {
             // The pipe gets no writer, so the open must fail without blocking; WithPipe checks
             // that nothing waited on it.
             this->WithPipe([&](const std::string& pipe) {
                 this->script.ExpectFile(f.od_openbundle, pipe)
                     .ExpectMessage("Unable to open bundle", "Error", ErrorFlags);
                 User::Click(f.mi_openbundle);
             });
         },
         StartNames, wolfBatRat, "rat", "start.ymb", true},
        {"save as a named pipe",
         [this](TFaunwrightForm& f) {
             this->WithPipe([&](const std::string& pipe) {
                 // Saving onto a pipe must be refused, and must leave no file beside it.
                 this->script.ExpectFile(f.sd_savebundle, pipe)
                     .ExpectMessage("Unable to save bundle", "Error", ErrorFlags);
                 User::Click(f.mi_savebundleas);
             });
         },
         StartNames, wolfBatRat, "rat", "start.ymb", true},
        {"export to a named pipe",
         [this](TFaunwrightForm& f) {
             this->WithPipe([&](const std::string& pipe) {
                 // Unlike the full device, the pipe fails at opening, hence "Unable to open file".
                 this->script.ExpectFile(f.sd_savemonster, pipe)
                     .ExpectMessage("Unable to open file", "Error", ErrorFlags);
                 User::Click(f.mi_export);
             });
         },
         StartNames, wolfBatRat, "rat", "start.ymb", true},
        {"import from a named pipe",
         [this](TFaunwrightForm& f) {
             this->WithPipe([&](const std::string& pipe) {
                 // The import from a pipe fails with the same message as the export.
                 this->script.ExpectFile(f.od_openmonster, pipe)
                     .ExpectMessage("Unable to open file", "Error", ErrorFlags);
                 User::Click(f.mi_import);
             });
         },
         StartNames, wolfBatRat, "rat", "start.ymb", true},
        {"import replacing another monster",
         [this](TFaunwrightForm& f) {
             // "BAT" differs from the stored "bat" only in case, yet the import asks to replace
             // it.
             this->script.ExpectFile(f.od_openmonster, this->dir.Write("bat.mon", MonFile("BAT")))
                 .ExpectMessage("Monster already exists, replace?", "Already exists", MB_YESNO, IDYES);
             User::Click(f.mi_import);
             // Replacing a monster other than the current one leaves rat in the editor.
             EXPECT_EQ(f.e_creaturename->Text(), "rat");
         },
         {"BAT", "Wolf", "rat", "wolf"}, {"BAT", "Wolf", "rat", "wolf"}, "rat", "start.ymb", true},
        {"import replacing, answered No",
         [this](TFaunwrightForm& f) {
             this->script.ExpectFile(f.od_openmonster, this->dir.Write("bat.mon", MonFile("BAT")))
                 .ExpectMessage("Monster already exists, replace?", "Already exists", MB_YESNO, IDNO);
             // Answering No leaves the bundle exactly as it was started.
             User::Click(f.mi_import);
         },
         StartNames, wolfBatRat, "rat", "start.ymb", true},
        {"import replacing the shown monster",
         [this](TFaunwrightForm& f) {
             this->script.ExpectFile(f.od_openmonster, this->dir.Write("rat.mon", MonFile("Rat")))
                 .ExpectMessage("Monster already exists, replace?", "Already exists", MB_YESNO, IDYES);
             User::Click(f.mi_import);
             // When the replaced monster is the current one, the current selection is cleared and
             // the editor falls back to its default record, which has an empty name.
             EXPECT_EQ(f.e_creaturename->Text(), "");  // the default record
         },
         {"Rat", "Wolf", "bat", "wolf"}, {"Rat", "Wolf", "bat", "wolf"}, "(none)", "start.ymb", true},
        {"import a name held twice",
         [this](TFaunwrightForm& f) {
             // "WOLF" matches both "Wolf" and "wolf". The import refuses it as not unique instead
             // of asking which one to replace.
             this->script.ExpectFile(f.od_openmonster, this->dir.Write("wolf.mon", MonFile("WOLF")))
                 .ExpectMessage("The name must be unique", "Error", ErrorFlags);
             User::Click(f.mi_import);
         },
         StartNames, wolfBatRat, "rat", "start.ymb", true},
        {"import without a bundle",
         [this](TFaunwrightForm& f) {
             // The import reports the missing bundle, while the commands in
             // WithoutABundleNothingHappens stay silent.
             this->script.ExpectMessage("No bundle loaded", "Error", ErrorFlags);
             User::Click(f.mi_import);
         },
         {"(no bundle)"}, {}, "(none)", "", false, false},
        {"delete, answered No",
         [this](TFaunwrightForm& f) {
             // The prompt names the current monster.
             this->script.ExpectMessage("Are you sure you want to delete rat?", "Delete monster?", MB_YESNO, IDNO);
             User::Click(f.mi_deletemonster);
         },
         StartNames, wolfBatRat, "rat", "start.ymb", true},
        {"delete, answered Yes",
         [this](TFaunwrightForm& f) {
             this->script.ExpectMessage("Are you sure you want to delete rat?", "Delete monster?", MB_YESNO, IDYES);
             User::Click(f.mi_deletemonster);
             // After the delete no monster is current, and the editor is cleared.
             EXPECT_EQ(f.e_creaturename->Text(), "");
         },
         {"Wolf", "bat", "wolf"}, {"Wolf", "bat", "wolf"}, "(none)", "start.ymb", true},
        {"add new",
         [this](TFaunwrightForm& f) {
             this->script.ExpectModal(NewMonsterDlg, [] {
                 // A new monster starts with an empty name field.
                 EXPECT_EQ(NewMonsterDlg->le_itemdataname->Text(), "");
                 User::Type(NewMonsterDlg->le_itemdataname, "ghost");
                 User::Click(NewMonsterDlg->OKBtn);
             });
             User::Click(f.mi_addmonster);
             // A new monster starts at level 0, and it becomes current without being selected in
             // the list.
             EXPECT_EQ(f.GetCurrentMonster()->Level, 0);
             EXPECT_EQ(f.e_creaturename->Text(), "ghost");
             EXPECT_EQ(f.lb_creatures->ItemIndex(), -1);
         },
         {"Wolf", "bat", "ghost", "rat", "wolf"}, {"Wolf", "bat", "ghost", "rat", "wolf"}, "ghost", "start.ymb", true},
        {"copy current",
         [this](TFaunwrightForm& f) {
             this->script.ExpectModal(NewMonsterDlg, [] {
                 // Copy offers the current monster's name. Paste must replace it, which works only
                 // if the offered name is selected.
                 EXPECT_EQ(NewMonsterDlg->le_itemdataname->Text(), "rat");
                 User::Paste(NewMonsterDlg->le_itemdataname, "rat2");
                 User::Click(NewMonsterDlg->OKBtn);
             });
             User::Click(f.mi_copymonster);
             // The copy takes rat's level of 5, in the record and in the edit field.
             EXPECT_EQ(f.GetCurrentMonster()->Level, 5);
             EXPECT_EQ(f.e_level->Text(), "5");
         },
         {"Wolf", "bat", "rat", "rat2", "wolf"}, {"Wolf", "bat", "rat", "rat2", "wolf"}, "rat2", "start.ymb", true},
    };
    for (const CommandRow& row : rows) {
        // Failures report the row's name, because every row runs in the same test.
        SCOPED_TRACE(row.name);
        Start(row.withBundle);
        TFaunwrightForm& f = form();
        row.act(f);
        // Checks that every queued dialog and message was used up.
        script.Finish();
        EXPECT_EQ(BundleNames(f.GetMonsterBundle()), row.bundle);
        EXPECT_EQ(Lines(f.lb_creatures), row.list);
        EXPECT_EQ(CurrentName(), row.current);
        // Without a bundle the label keeps its initial caption.
        EXPECT_EQ(f.l_directory->Caption(), row.withBundle ? dir.Path(row.directory) : "l_directory");
        EXPECT_EQ(f.GetHasFileName(), row.hasFileName);
        // A fresh window for the next row.
        TearDown();
        SetUp();
        // Full() and Folder() create these paths; create_symlink would throw on a second call.
        // remove_all on the link removes the link, not /dev/full.
        std::filesystem::remove_all(dir.Path("full.ymb"));
        std::filesystem::remove_all(dir.Path("folder.mon"));
    }
}

TEST_F(Commands, CancelledDialogsChangeNothing)
{
    TFaunwrightForm& f = form();
    const std::string path = OpenBundle("start.ymb", StartFile());
    ClickCreature("rat");
    // The expectations are queued in the same order as the clicks below, each ending in a cancel.
    script.ExpectFileCancel(f.od_openbundle)
        .ExpectFileCancel(f.sd_savebundle)
        .ExpectFileCancel(f.sd_savemonster)
        .ExpectFileCancel(f.od_openmonster)
        .ExpectModal(NewMonsterDlg, [] { User::Click(NewMonsterDlg->CancelBtn); });
    User::Click(f.mi_openbundle);
    User::Click(f.mi_savebundleas);
    User::Click(f.mi_export);
    User::Click(f.mi_import);
    User::Click(f.mi_addmonster);
    // After five cancelled commands the bundle, the selection and the label are unchanged.
    EXPECT_EQ(BundleNames(f.GetMonsterBundle()), StartNames);
    EXPECT_EQ(CurrentName(), "rat");
    EXPECT_EQ(f.l_directory->Caption(), path);
}

// Without a bundle the commands that need one do nothing at all.
TEST_F(Commands, WithoutABundleNothingHappens)
{
    TFaunwrightForm& f = form();
    // None of these commands raises a dialog or message here, since no expectation is queued.
    for (TMenuItem* item : {f.mi_savebundle, f.mi_savebundleas, f.mi_export, f.mi_addmonster, f.mi_copymonster,
                            f.mi_deletemonster})
        User::Click(item);
    EXPECT_EQ(f.GetMonsterBundle(), nullptr);
    // The edit field keeps its initial text, so no monster record was ever loaded into the editor.
    EXPECT_EQ(f.e_movesprite->Text(), "e_movesprite");
}

TEST_F(Commands, ShortcutsRunTheirCommands)
{
    TFaunwrightForm& f = form();
    // A bundle is created first, so the commands that need one react to their keys.
    User::Click(f.mi_newbundle);
    // The expectations are listed in the same order as the key presses below that should raise
    // them. Ctrl+S asks for a name because "new" left no file name.
    script.ExpectModal(NewMonsterDlg, [] { User::Click(NewMonsterDlg->CancelBtn); })
        .ExpectFileCancel(f.od_openmonster)
        .ExpectFileCancel(f.sd_savebundle)
        .ExpectFileCancel(f.od_openbundle);
    User::PressShortCut(&f, "F5");
    User::PressShortCut(&f, "F9");
    User::PressShortCut(&f, "Ctrl+S");
    User::PressShortCut(&f, "Ctrl+A");
}

// Copy Current opens with the offered name selected, every time: the name
// typed replaces it.
TEST_F(Commands, CopyCurrentTakesTheNameTyped)
{
    TFaunwrightForm& f = form();
    OpenBundle("start.ymb", StartFile());
    ClickCreature("wolf");
    for (const char* name : {"wolf2", "wolf3"}) {
        script.ExpectModal(NewMonsterDlg, [name] {
            // Typing, not pasting: the second pass passes only if "wolf2" is offered selected
            // again, so that the typed name replaces it.
            User::Type(NewMonsterDlg->le_itemdataname, name);
            User::PressEnter(NewMonsterDlg);
        });
        User::PressShortCut(&f, "F7");
        EXPECT_EQ(CurrentName(), name);
    }
    // Both copies are added and take their sorted places after "wolf".
    EXPECT_EQ(BundleNames(f.GetMonsterBundle()), (Names{"Wolf", "bat", "rat", "wolf", "wolf2", "wolf3"}));
}

// Closing the window deletes the bundle and every pointer into it.
TEST_F(Commands, ClosingDeletesTheBundle)
{
    TFaunwrightForm& f = form();
    OpenBundle("start.ymb", StartFile());
    ClickCreature("rat");
    script.ExpectModal(NewMonsterDlg, [] { User::Click(NewMonsterDlg->CancelBtn); });
    // Cancelling the copy dialog still leaves it holding a pointer to the template monster.
    User::Click(f.mi_copymonster);
    EXPECT_NE(NewMonsterDlg->TemplateMonster, nullptr);
    User::Click(f.mi_exit);
    EXPECT_EQ(f.GetMonsterBundle(), nullptr);
    EXPECT_EQ(f.GetCurrentMonster(), nullptr);
    EXPECT_TRUE(f.GetListedMonsters().empty());
    // Exit must clear the dialog's pointers into the bundle along with the window's own.
    EXPECT_EQ(NewMonsterDlg->TemplateMonster, nullptr);
    EXPECT_EQ(NewMonsterDlg->MonsterBundle, nullptr);
}

// Delete Current removes the record shown, not the first of its name.
TEST_F(Commands, DeleteRemovesTheRecordShown)
{
    TFaunwrightForm& f = form();
    OpenBundle("twins.ymb", BundleFile({Monster("Wolf", 20), Monster("wolf", 30)}));
    User::ClickLine(f.lb_creatures, 1);
    script.ExpectMessage("Are you sure you want to delete wolf?", "Delete monster?", MB_YESNO, IDYES);
    User::Click(f.mi_deletemonster);
    EXPECT_EQ(BundleNames(f.GetMonsterBundle()), Names{"Wolf"});
    // The remaining record has level 20, which proves the lower-case record was the one deleted.
    EXPECT_EQ(f.GetMonsterBundle()->GetMonsterTypes()[0]->Level, 20);
}

namespace {

using TestSupport::FolderOnDisk;
using TestSupport::FolderShown;

// A name in "bücher€" as the file system holds it (UTF-8) and as the
// programs show it (Windows-1252).
const char* const BundleOnDisk = "b\xC3\xA4um\xC3\xA9.ymb";
// The form the label is expected to show; it differs in bytes from BundleOnDisk.
const char* const BundleShown = "b\xE4um\xE9.ymb";
// Omega and CjkLetter are used in names that the dialogs are expected to refuse with
// UnusableNameMessage.
const char* const Omega = "\xCE\xA9";
const char* const CjkLetter = "\xE6\x9C\xAC";

struct NameRow {
    const char* name;
    // Acts on the window with the path of a file in the folder, as the dialog gives it.
    std::function<void(TFaunwrightForm& f, const std::function<std::string(const std::string&)>& inFolder)> act;
    Names bundle;
    const char* shown;  // the file name that l_directory shows in the folder
    // Compared with FolderEntries, so the row must list them in sorted order.
    Names onDisk;       // the folder's files afterwards
};

}  // namespace

TEST_F(Commands, NamesBeyondAsciiShowAsTypedAndReachTheFileSoNamed)
{
    const std::string folder = dir.Path(FolderOnDisk);
    // Builds paths in the on-disk form, as a dialog hands them back.
    const auto inFolder = [&](const std::string& name) { return folder + "/" + name; };
    const std::string unusable = TFileDialog::UnusableNameMessage;
    const NameRow rows[] = {
        {"save writes the opened file",
         [this](TFaunwrightForm& f, const auto&) {
             // Empties the opened file first, so the reload below proves that Save wrote to the
             // file so named.
             this->dir.Write(FolderOnDisk + "/" + BundleOnDisk, "");
             this->script.ExpectMessage("Bundle saved!", "Message", MB_OK);
             User::Click(f.mi_savebundle);
             EXPECT_EQ(FileNames(f.l_directory->Caption()), StartNames);
         },
         StartNames, BundleShown, {BundleOnDisk}},
        {"save as",
         [this](TFaunwrightForm& f, const auto& in) {
             // The name has no extension, but the row expects ".ymb" both in the label and on
             // disk.
             this->script.ExpectFile(f.sd_savebundle, in("n\xC3\xA9u\xE2\x82\xAC"));
             User::Click(f.mi_savebundleas);
             EXPECT_EQ(FileNames(f.l_directory->Caption()), StartNames);
         },
         StartNames, "n\xE9u\x80.ymb", {BundleOnDisk, "n\xC3\xA9u\xE2\x82\xAC.ymb"}},
        {"export",
         [this](TFaunwrightForm& f, const auto& in) {
             this->script.ExpectFile(f.sd_savemonster, in("r\xC3\xA4t.mon"))
                 .ExpectMessage("Monster exported", "Success", MB_OK);
             User::Click(f.mi_export);
             // The exported bytes reach the file under its on-disk name.
             EXPECT_EQ(TestSupport::ReadAll(in("r\xC3\xA4t.mon")), MonFile("rat", 5));
         },
         StartNames, BundleShown, {BundleOnDisk, "r\xC3\xA4t.mon"}},
        {"import",
         [this](TFaunwrightForm& f, const auto&) {
             // The file is written under an on-disk name and handed to the dialog unchanged.
             this->script.ExpectFile(f.od_openmonster, 
                 this->dir.Write(FolderOnDisk + "/\xC3\xB6wl.mon", MonFile("owl")));
             User::Click(f.mi_import);
         },
         {"Wolf", "bat", "owl", "rat", "wolf"}, BundleShown, {BundleOnDisk, "\xC3\xB6wl.mon"}},
        {"open, a name that cannot be used",
         [&](TFaunwrightForm& f, const auto&) {
             const std::string other =
                 this->dir.Write(FolderOnDisk + "/" + Omega + ".ymb", BundleFile({Monster("owl")}));
             // The refusal is followed by a second dialog, which is cancelled, so the opened
             // bundle stays.
             this->script.ExpectFile(f.od_openbundle, other)
                 .ExpectMessage(unusable, "Error", ErrorFlags)
                 .ExpectFileCancel(f.od_openbundle);
             User::Click(f.mi_openbundle);
         },
         StartNames, BundleShown, {BundleOnDisk, std::string(Omega) + ".ymb"}},
        {"save as, a name that cannot be used",
         [&](TFaunwrightForm& f, const auto& in) {
             // The refused name never reaches the disk; the folder still holds only the bundle.
             this->script.ExpectFile(f.sd_savebundle, in(std::string(CjkLetter) + ".ymb"))
                 .ExpectMessage(unusable, "Error", ErrorFlags)
                 .ExpectFileCancel(f.sd_savebundle);
             User::Click(f.mi_savebundleas);
         },
         StartNames, BundleShown, {BundleOnDisk}},
        {"export, a name that cannot be used",
         [&](TFaunwrightForm& f, const auto& in) {
             // As with Save As, the refused export leaves no file behind.
             this->script.ExpectFile(f.sd_savemonster, in(std::string(Omega) + ".mon"))
                 .ExpectMessage(unusable, "Error", ErrorFlags)
                 .ExpectFileCancel(f.sd_savemonster);
             User::Click(f.mi_export);
         },
         StartNames, BundleShown, {BundleOnDisk}},
        {"import, a name that cannot be used",
         [&](TFaunwrightForm& f, const auto&) {
             // The file exists on disk, but the refused name keeps it from being imported.
             const std::string other =
                 this->dir.Write(FolderOnDisk + "/" + CjkLetter + ".mon", MonFile("owl"));
             this->script.ExpectFile(f.od_openmonster, other)
                 .ExpectMessage(unusable, "Error", ErrorFlags)
                 .ExpectFileCancel(f.od_openmonster);
             User::Click(f.mi_import);
         },
         StartNames, BundleShown, {BundleOnDisk, std::string(CjkLetter) + ".mon"}},
    };
    for (const NameRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The folder is created again for each row, because each row ends by removing it.
        std::filesystem::create_directory(folder);
        const std::string bundle = dir.Write(FolderOnDisk + "/" + BundleOnDisk, StartFile());
        TFaunwrightForm& f = form();
        // The bundle is opened through the dialog, so that its path takes the same name conversion
        // as in the rows.
        script.ExpectFile(f.od_openbundle, bundle);
        User::Click(f.mi_openbundle);
        ClickCreature("rat");
        // Before any command runs, the label shows the folder and the file in their shown form.
        EXPECT_EQ(f.l_directory->Caption(), dir.Path(FolderShown + "/" + BundleShown));
        row.act(f, inFolder);
        script.Finish();
        EXPECT_EQ(BundleNames(f.GetMonsterBundle()), row.bundle);
        EXPECT_EQ(f.l_directory->Caption(), dir.Path(FolderShown + "/" + row.shown));
        // Compares the folder's files in their on-disk form, sorted by FolderEntries.
        EXPECT_EQ(FolderEntries(folder), row.onDisk);
        TearDown();
        SetUp();
        // Removes every file the row made, so the next row starts from an empty folder.
        std::filesystem::remove_all(folder);
    }
}

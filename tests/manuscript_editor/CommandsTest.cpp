/*
 * Drives the window's manuscript commands (Create New, Open, Save, Clear and Set Startnode) and
 * the name, portrait and shop-name edits through clicks and typing. SShown gathers what those
 * commands change, so a test takes it before a command and compares it afterwards. File dialogs
 * and message boxes are queued on the script before the click that opens them.
 */
#include "PalaveraFixture.h"

#include "chat/NpcImages.h"
#include "support/ChosenNames.h"
#include "support/FileDescriptors.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Windowing;
using namespace RpgSystem;
using Windowing::Testing::User;
using TestSupport::ByteBuilder;

namespace {

// A new chat box as the writer stores it: no text, six empty answers.
std::string FreshChatBox(int id)
{
    ByteBuilder box;
    // Type 0, 7 and the id, then empty text, then six answers, each an empty string followed by -1
    // for no follow-up.
    box.i32(0).i32(7).i32(id).str("");
    for (int answer = 0; answer < 6; ++answer)
        box.str("").i32(-1);
    return box.bytes();
}

std::string RichManuscript()
{
    NpcImages::SRichValues values;
    for (int id = 0; id < NpcImages::RichNodeCount; ++id)
        values.Ids.push_back(id);
    // The header holds the name innkeeper, 17, the shop name shop and the portrait 3, as the Open
    // test shows.
    return NpcImages::Manuscript(7, {"innkeeper", 17, "shop", 3}, NpcImages::RichTree(7, values));
}

// The parts of the window that the manuscript commands change.
struct SShown {
    const CChatManuscript* Manuscript;
    AChatNode* CurrentNode;
    std::vector<std::string> Items;
    std::string Name;
    std::string Portrait;
    std::string ShopName;
    // Compares field by field, and the manuscript and the node by pointer, so a command that
    // builds a new manuscript counts as a change.
    bool operator==(const SShown&) const = default;
};

}  // namespace

class PalaveraCommandsTest : public PalaveraTest {
protected:
    SShown Shown()
    {
        // The edits are read from the window rather than the manuscript, so the comparison covers
        // what the user sees.
        return {form().GetManuscript(), form().GetCurrentNode(), ItemTexts(),
                form().e_scriptname->Text(), form().e_portrait->Text(), form().e_shopname->Text()};
    }
};

TEST_F(PalaveraCommandsTest, WindowStartsWithoutManuscript)
{
    TForm1& f = form();
    EXPECT_EQ(f.Caption(), "Ysmeral NPC Manuscript Editor");
    EXPECT_EQ(f.GetManuscript(), nullptr);
    EXPECT_EQ(f.e_scriptname->Text(), "");
    EXPECT_EQ(f.e_portrait->Text(), "0");
    // Until a manuscript fills it, the shop edit shows its own control name.
    EXPECT_EQ(f.e_shopname->Text(), "e_shopname");
    const std::vector<std::string> captions = {
        "Chat Options", "Boolean Test",    "TRADE",     "Give Exp",       "Give Coins",   "Give Item",
        "Take Coins",   "Take Item",       "Set Quest State", "Teleport", "Set Spawnpoint", "Send Message",
        "JumpNode",     "Escort Node",     "Activate Objective", "Craft", "Item Storage"};
    ASSERT_EQ(f.PageControl1->PageCount(), static_cast<int>(captions.size()));
    for (int i = 0; i < f.PageControl1->PageCount(); ++i)
        EXPECT_EQ(f.PageControl1->Pages(i)->Caption(), captions[i]);
    // The page active at start is Set Quest State, not the first page.
    EXPECT_EQ(f.PageControl1->ActivePage(), f.ts_setqueststate);
}

// Before any manuscript: typing reaches nothing, Set Startnode and a click
// in the tree do nothing, Save says so.
TEST_F(PalaveraCommandsTest, CommandsWithoutManuscript)
{
    TForm1& f = form();
    // The typed text stays in the edit though no manuscript takes it; Create New below replaces it
    // with "".
    User::Type(f.e_scriptname, "typed");
    User::Paste(f.e_portrait, "12");
    User::Click(f.btn_startnode);
    User::ClickEmpty(f.tv_manuscript);
    script.ExpectMessage("You haven't loaded a script yet", "Error", MB_ICONEXCLAMATION);
    User::Click(f.btn_savemanu);
    EXPECT_EQ(f.GetManuscript(), nullptr);
    EXPECT_EQ(f.e_scriptname->Text(), "typed");

    CreateNew(&TNodeTypeDlg::btn_nullnode);
    EXPECT_EQ(Shown(), (SShown{f.GetManuscript(), nullptr, {}, "", "0", ""}));
}

TEST_F(PalaveraCommandsTest, UserRoadSavesAndOpensTheSameBytes)
{
    TForm1& f = form();
    CreateNew(&TNodeTypeDlg::btn_chatnode);
    EXPECT_EQ(ItemTexts(), std::vector<std::string>{"0: Chat Options <0>"});
    User::Type(f.e_scriptname, "blacksmith");
    // Backspace clears the 0 shown after Create New, so the field then holds just 42.
    User::Backspace(f.e_portrait);
    User::Type(f.e_portrait, "42");
    User::Paste(f.e_shopname, "smithy");
    const std::string saved = Saved();
    // The second header value is 1 after one node has been made.
    EXPECT_EQ(saved, NpcImages::Manuscript(7, {"blacksmith", 1, "smithy", 42}, FreshChatBox(0)));

    CreateNew(&TNodeTypeDlg::btn_nullnode);
    Open(saved);
    EXPECT_EQ(Shown(), (SShown{f.GetManuscript(), nullptr, {"0: Chat Options <0>"}, "blacksmith", "42", "smithy"}));
    // Reading numbers each node from the counter before it takes its stored id.
    EXPECT_EQ(Saved(), NpcImages::Manuscript(7, {"blacksmith", 2, "smithy", 42}, FreshChatBox(0)));
}

TEST_F(PalaveraCommandsTest, CreateNewCancelledLeavesAnEmptyManuscript)
{
    Open(RichManuscript());
    // Clear drops the old manuscript before the type dialog is answered, so closing the dialog
    // leaves a new, empty one.
    script.ExpectModal(NodeTypeDlg, [this] {
        // The old manuscript is gone already, and the tree with it.
        EXPECT_TRUE(ItemTexts().empty());
        EXPECT_TRUE(form().GetTreeLinks().empty());
        User::CloseBox(NodeTypeDlg);
    });
    User::Click(form().btn_clearmanu);
    EXPECT_EQ(Shown(), (SShown{form().GetManuscript(), nullptr, {}, "", "0", ""}));
    // An empty manuscript stores a counter of 0 and a root of -1.
    EXPECT_EQ(Saved(), NpcImages::Manuscript(7, {"", 0, "", 0}, ByteBuilder().i32(-1).bytes()));
}

TEST_F(PalaveraCommandsTest, OpenFailuresChangeNothing)
{
    TForm1& f = form();
    Open(RichManuscript());
    User::ClickNode(f.tv_manuscript, f.tv_manuscript->Items().Item(3));
    User::Type(f.e_scriptname, "_edited");
    const SShown before = Shown();
    ASSERT_NE(before.CurrentNode, nullptr);

    const std::string rich = RichManuscript();
    // Cuts at 0, 3 and 200 bytes and one byte short of the whole file must all fail to read, each
    // with its own queued dialog and message.
    for (std::size_t size : {std::size_t{0}, std::size_t{3}, std::size_t{200}, rich.size() - 1}) {
        SCOPED_TRACE(std::to_string(size) + " bytes");
        script.ExpectFile(f.od_openscript, dir.Write("short.npc", rich.substr(0, size)))
            .ExpectMessage("Error while reading the script!", "Error", MB_ICONEXCLAMATION);
        User::Click(f.btn_openmanu);
        EXPECT_EQ(Shown(), before);
    }

    script.ExpectFile(f.od_openscript, dir.Write("rich.npc", rich))
        .ExpectMessage("Unable to open the file!", "Error", MB_ICONEXCLAMATION);
    {
        // With no file descriptor free the file cannot be opened at all, which gives the other
        // message; leaving the scope frees them before the state is checked.
        TestSupport::NoFreeFileDescriptors exhausted;
        User::Click(f.btn_openmanu);
    }
    EXPECT_EQ(Shown(), before);

    script.ExpectFileCancel(f.od_openscript);
    User::Click(f.btn_openmanu);
    EXPECT_EQ(Shown(), before);
    // The edited name survives every failed open.
    EXPECT_STREQ(f.GetManuscript()->GetName(), "innkeeper_edited");
}

TEST_F(PalaveraCommandsTest, OpenReplacesTheManuscriptAndForgetsTheCurrentNode)
{
    TForm1& f = form();
    CreateNew(&TNodeTypeDlg::btn_giveexpnode);
    User::ClickNode(f.tv_manuscript, f.tv_manuscript->Items().Item(0));
    ASSERT_NE(f.GetCurrentNode(), nullptr);
    Open(RichManuscript());
    EXPECT_EQ(f.GetCurrentNode(), nullptr);
    // The node type dialog is pointed at the new manuscript too.
    EXPECT_EQ(NodeTypeDlg->Manuscript, f.GetManuscript());
    EXPECT_EQ(Shown().Name, "innkeeper");
    EXPECT_EQ(Shown().Portrait, "3");
    EXPECT_EQ(Shown().ShopName, "shop");
}

TEST_F(PalaveraCommandsTest, FailedSavesAreReported)
{
    TForm1& f = form();
    CreateNew(&TNodeTypeDlg::btn_chatnode);
    const std::string full = dir.Path("full.npc");
    // Writes to /dev/full fail after the open succeeds, which gives the save-failure message; a
    // folder cannot even be opened for writing.
    std::filesystem::create_symlink("/dev/full", full);
    const std::string folder = dir.Path("folder.npc");
    std::filesystem::create_directory(folder);

    script.ExpectFile(f.sd_savescript, full).ExpectMessage("Unable save script!", "Error", MB_ICONEXCLAMATION);
    User::Click(f.btn_savemanu);
    script.ExpectFile(f.sd_savescript, folder)
        .ExpectMessage("Unable to open the file for writing", "Error", MB_ICONEXCLAMATION);
    User::Click(f.btn_savemanu);
    // Cancel shows no message.
    script.ExpectFileCancel(f.sd_savescript);
    User::Click(f.btn_savemanu);
}

TEST_F(PalaveraCommandsTest, ManuscriptEditsWriteTheirFields)
{
    TForm1& f = form();
    CreateNew(&TNodeTypeDlg::btn_nullnode);
    const std::pair<std::string, int> portraits[] = {
        {"12ab", 12}, {"", 0}, {"abc", 0}, {"  -17", -17}, {"+5", 5}, {"4294967297", 1}, {"2147483648", -2147483647 - 1},
    };
    for (const auto& [text, portrait] : portraits) {
        User::Paste(f.e_portrait, text);
        EXPECT_EQ(f.GetManuscript()->GetPortrait(), portrait) << text;
    }

    const std::string longName(40, 'n');
    User::Paste(f.e_scriptname, longName);
    User::Paste(f.e_shopname, longName + "s");
    // The manuscript keeps only 31 characters of each name, while the edit keeps all 40.
    EXPECT_EQ(f.GetManuscript()->GetName(), longName.substr(0, 31));
    EXPECT_EQ(f.GetManuscript()->GetShopName(), longName.substr(0, 31));
    EXPECT_EQ(f.e_scriptname->Text(), longName);
    EXPECT_TRUE(ItemTexts().empty());
}

TEST_F(PalaveraCommandsTest, SetStartnodeReplacesTheRoot)
{
    TForm1& f = form();
    CreateNew(&TNodeTypeDlg::btn_chatnode);
    User::Type(f.e_scriptname, "kept");
    User::ClickNode(f.tv_manuscript, f.tv_manuscript->Items().Item(0));
    ASSERT_NE(f.GetCurrentNode(), nullptr);

    // Closing the dialog keeps the root and the current node.
    script.ExpectModal(NodeTypeDlg, [] { User::CloseBox(NodeTypeDlg); });
    User::Click(f.btn_startnode);
    EXPECT_NE(f.GetCurrentNode(), nullptr);

    SetStartNode(&TNodeTypeDlg::btn_jumpnode);
    EXPECT_EQ(f.GetCurrentNode(), nullptr);
    // The jump node gets id 1 because the counter carried on after root 0, and its target starts
    // at -1.
    EXPECT_EQ(ItemTexts(), std::vector<std::string>{"0: Jump To: -1 <1>"});
    EXPECT_EQ(f.e_scriptname->Text(), "kept");
}

// Showing nodes writes nothing back into them.
TEST_F(PalaveraCommandsTest, ClickingEveryItemChangesNoByte)
{
    TForm1& f = form();
    Open(RichManuscript());
    const std::string before = Saved();
    const TTreeNodes& items = f.tv_manuscript->Items();
    for (int i = 0; i < items.Count(); ++i) {
        User::ClickNode(f.tv_manuscript, items.Item(i));
        // Each click makes the clicked item's node current; the click on empty space afterwards
        // must still write nothing.
        EXPECT_EQ(f.GetCurrentNode(), f.FindChatNode(items.Item(i)));
    }
    User::ClickEmpty(f.tv_manuscript);
    EXPECT_EQ(Saved(), before);
}

TEST_F(PalaveraCommandsTest, TabOrderFollowsTheGroupBoxes)
{
    TForm1& f = form();
    const std::vector<TControl*> expected = {
        f.btn_savemanu, f.btn_openmanu, f.btn_clearmanu, f.btn_startnode, f.tv_manuscript,
        f.e_shopname,   f.e_scriptname, f.e_portrait,
    };
    // Tabbing must visit the listed controls in the listed order.
    EXPECT_EQ(FocusOrder(f, expected), Widgets(expected));
}

// Names chosen in the folder "bücher€": those that Windows-1252 holds reach
// the file so named; the others are refused and change nothing.
TEST_F(PalaveraCommandsTest, NamesBeyondAsciiReachTheFileSoNamedOrAreRefused)
{
    using namespace TestSupport;
    TForm1& f = form();
    std::filesystem::create_directory(dir.Path(FolderOnDisk));
    CreateNew(&TNodeTypeDlg::btn_chatnode);
    User::Type(f.e_scriptname, "blacksmith");
    // Each chosen name is saved through the save dialog and then read back through the open
    // dialog.
    for (const ChosenName& name : ChosenNames(".npc")) {
        SCOPED_TRACE(name.onDisk);
        const std::string path = dir.Path(FolderOnDisk + "/" + name.onDisk);
        // The bytes and the view are taken before each save, so a refused name can be shown to
        // change nothing.
        const std::string bytes = Saved();
        const SShown before = Shown();
        ExpectChoice(script, f.sd_savescript, path, name, "Script saved!", "Success");
        User::Click(f.btn_savemanu);
        if (name.shown) {
            EXPECT_EQ(ReadAll(path), bytes);
        } else {
            EXPECT_FALSE(std::filesystem::exists(path));
            // A refused save leaves no file, so the bytes are written directly and the open step
            // still finds a file under that name.
            dir.Write(FolderOnDisk + "/" + name.onDisk, bytes);
        }
        ExpectChoice(script, f.od_openscript, path, name, "Script opened!", "Success");
        User::Click(f.btn_openmanu);
        script.Finish();
        if (name.shown) {
            // An accepted name comes back in the open dialog in its shown form, joined to the
            // shown folder name.
            EXPECT_EQ(f.od_openscript->FileName(), dir.Path(FolderShown + "/" + *name.shown));
            EXPECT_EQ(f.e_scriptname->Text(), "blacksmith");
        } else {
            EXPECT_EQ(Shown(), before);
        }
    }
}

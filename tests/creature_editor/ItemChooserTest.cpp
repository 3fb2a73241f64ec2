/*
 * Tests the item chooser dialog (MonsterDlg) against a small item bundle built in memory from
 * FixtureItems and written to items.yib in SetUp. On its first show the chooser asks for a file
 * through od_openitems, which the script answers. After that it lists item names, filtered by the
 * main and sub category combos and sorted by name or level, and OK stores the clicked name in
 * SelectedItem. A loaded bundle lives in ItemBundle and lasts across shows until it is reset or a
 * reload fails.
 */
#include "DialogsFixture.h"

#include "support/ItemImages.h"

#include <gtest/gtest.h>

using namespace Windowing;
using Windowing::Testing::User;
using Lines_t = std::vector<std::string>;

namespace {

// These are the version fields written for the bundle and for each item record. The category
// constants are combo indexes, and index 14 of cmb_listmain lists every category.
constexpr int ItemVersion = 10;
constexpr int BundleVersion = 3;
constexpr int Weapons = 1;
constexpr int Spears = 3;
constexpr int Gloves = 5;
constexpr int AllCategories = 14;

struct FixtureItem {
    const char* name;
    std::int32_t main;
    std::int32_t sub;
    std::uint8_t level;
};

// Weapons of levels 2 to 10, names in both letter cases, and one item of
// three other main categories.
const FixtureItem FixtureItems[] = {
    {"Spear", Weapons, Spears, 10}, {"axe", Weapons, 7, 2},     {"Zweihander", Weapons, 6, 10},
    {"Pike", Weapons, Spears, 5},   {"Leather Gloves", Gloves, 0, 3}, {"Bread", 9, 0, 0},
    {"Torch", 13, 0, 1},
};

// Layout: bundle version, item count, one record per fixture item, then two zero int32 values.
std::string FixtureBundle()
{
    ItemImages::ByteBuilder b;
    b.i32(BundleVersion).i32(static_cast<std::int32_t>(std::size(FixtureItems)));
    for (const FixtureItem& item : FixtureItems) {
        ItemImages::StoredItem stored;
        stored.name = item.name;
        stored.mainCategory = item.main;
        stored.subCategory = item.sub;
        stored.level = item.level;
        ItemImages::AppendItem(b, ItemVersion, stored);
    }
    return b.i32(0).i32(0).bytes();
}

// Names sort by byte, so capitalised names come before "axe".
const Lines_t AllByName = {"Bread", "Leather Gloves", "Pike", "Spear", "Torch", "Zweihander", "axe"};

class ItemChooser : public FaunwrightDialogs {
protected:
    void SetUp() override
    {
        FaunwrightDialogs::SetUp();
        items = dir.Write("items.yib", FixtureBundle());
    }

    // Shows the chooser, which asks for the fixture on its first show.
    void ShowLoaded(std::function<void()> actions)
    {
        // Always queues the file answer, so the chooser must have no ItemBundle when this is
        // called.
        script.ExpectModal(MonsterDlg, std::move(actions)).ExpectFile(MonsterDlg->od_openitems, items);
        MonsterDlg->ShowModal();
    }

    std::string items;
};

}  // namespace

TEST_F(ItemChooser, FirstShowLoadsAndListsByNameAndOkNeedsALine)
{
    script.ExpectModal(MonsterDlg, [] {
        EXPECT_EQ(Lines(MonsterDlg->lb_items), AllByName);
        EXPECT_EQ(MonsterDlg->lb_items->ItemIndex(), -1);
        User::Click(MonsterDlg->OKBtn);  // no line: stays open
        EXPECT_TRUE(MonsterDlg->Modal());
        User::ClickLine(MonsterDlg->lb_items, 6);
        User::Click(MonsterDlg->OKBtn);
    });
    script.ExpectFile(MonsterDlg->od_openitems, items);
    EXPECT_EQ(MonsterDlg->ShowModal(), mrOk);
    EXPECT_EQ(MonsterDlg->SelectedItem, "axe");
}

TEST_F(ItemChooser, FiltersAndSortsByCategoryAndLevel)
{
    struct Case {
        const char* what;
        // Typing "x" into the main combo matches no category, and then every item is listed, as
        // with AllCategories.
        int main;  // -1: a typed text that names no category
        int sub;
        bool byLevel;
        Lines_t listed;
        Lines_t subList;
    } cases[] = {
        {"weapons", Weapons, -1, false, {"Pike", "Spear", "Zweihander", "axe"},
         {"Daggers", "Small Crushing", "Large Crushing", "Spears", "Small Swords", "Swords (not used)", "Large Swords",
          "Small Axes", "Large Axes", "Shortbows", "Longbows", "Crossbows", "Slings", "Throwing", "Non-violent"}},
        {"spears", Weapons, Spears, false, {"Pike", "Spear"}, {}},
        {"weapons by level", Weapons, -1, true, {"axe", "Pike", "Spear", "Zweihander"}, {}},
        {"gloves", Gloves, -1, false, {"Leather Gloves"}, {}},
        {"light", 13, -1, false, {"Torch"}, {"Torches", "Laterns"}},
        {"all", AllCategories, -1, false, AllByName, {}},
        {"all by level", AllCategories, -1, true,
         {"Bread", "Torch", "axe", "Leather Gloves", "Pike", "Spear", "Zweihander"}, {}},
        {"typed", -1, -1, false, AllByName, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShowLoaded([&] {
            User::Click(c.byLevel ? MonsterDlg->rb_sortlevel : MonsterDlg->rb_sortname);
            if (c.main >= 0)
                User::Pick(MonsterDlg->cmb_listmain, c.main);
            else
                User::Type(MonsterDlg->cmb_listmain, "x");
            // The sub list is checked only for cases that give one.
            if (!c.subList.empty()) {
                EXPECT_EQ(Lines(MonsterDlg->cmb_listsub), c.subList);
            }
            if (c.sub >= 0)
                User::Pick(MonsterDlg->cmb_listsub, c.sub);
            EXPECT_EQ(Lines(MonsterDlg->lb_items), c.listed);
            User::Click(MonsterDlg->CancelBtn);
        });
        // Dropping the bundle makes the next ShowLoaded use up its queued file answer.
        MonsterDlg->ItemBundle.reset();  // the next row loads again
    }
}

TEST_F(ItemChooser, MainCategoryChangeClearsTheSubChoice)
{
    ShowLoaded([] {
        User::Pick(MonsterDlg->cmb_listmain, Weapons);
        User::Pick(MonsterDlg->cmb_listsub, Spears);
        // Choosing another main category clears both the sub selection and the sub list.
        User::Pick(MonsterDlg->cmb_listmain, Gloves);
        EXPECT_EQ(MonsterDlg->cmb_listsub->ItemIndex(), -1);
        EXPECT_TRUE(Lines(MonsterDlg->cmb_listsub).empty());
        EXPECT_EQ(Lines(MonsterDlg->lb_items), Lines_t{"Leather Gloves"});
        User::Click(MonsterDlg->CancelBtn);
    });
}

TEST_F(ItemChooser, FirstShowWithoutABundleClosesAsCancelled)
{
    // Cancelling the file dialog on first show closes the chooser as cancelled, with no bundle
    // loaded.
    script.ExpectModalClosedOnShow(MonsterDlg).ExpectFileCancel(MonsterDlg->od_openitems);
    EXPECT_EQ(MonsterDlg->ShowModal(), mrCancel);
    EXPECT_FALSE(MonsterDlg->ItemBundle);

    // Only the first 100 bytes of the fixture are kept, so reading fails, the error box is shown,
    // and the chooser closes as cancelled.
    const std::string broken = dir.Write("broken.yib", FixtureBundle().substr(0, 100));
    script.ExpectModalClosedOnShow(MonsterDlg)
        .ExpectFile(MonsterDlg->od_openitems, broken)
        .ExpectMessage("Unable to read item bundle!", "Error", MB_ICONEXCLAMATION);
    EXPECT_EQ(MonsterDlg->ShowModal(), mrCancel);
    EXPECT_FALSE(MonsterDlg->ItemBundle);
}

TEST_F(ItemChooser, SecondShowKeepsListAndFiltersAndClearsTheChoice)
{
    ShowLoaded([] {
        User::Click(MonsterDlg->rb_sortlevel);
        User::Pick(MonsterDlg->cmb_listmain, Weapons);
        User::ClickLine(MonsterDlg->lb_items, 1);
        User::Click(MonsterDlg->OKBtn);
    });
    EXPECT_EQ(MonsterDlg->SelectedItem, "Pike");

    // The second show asks for no file. It clears the previous choice but keeps the sort and the
    // main category.
    script.ExpectModal(MonsterDlg, [] {
        EXPECT_EQ(MonsterDlg->SelectedItem, "");
        EXPECT_EQ(Lines(MonsterDlg->lb_items), (Lines_t{"axe", "Pike", "Spear", "Zweihander"}));
        EXPECT_EQ(MonsterDlg->cmb_listmain->ItemIndex(), Weapons);
        User::Click(MonsterDlg->CancelBtn);
    });
    EXPECT_EQ(MonsterDlg->ShowModal(), mrCancel);
    EXPECT_EQ(MonsterDlg->SelectedItem, "");
}

TEST_F(ItemChooser, FailedReloadKeepsTheOldLinesUntilTheNextShow)
{
    ShowLoaded([&] {
        script.ExpectFileCancel(MonsterDlg->od_openitems);
        // A cancelled reload keeps the loaded bundle.
        User::Click(MonsterDlg->btn_reload);  // cancelled: the bundle stays
        EXPECT_TRUE(MonsterDlg->ItemBundle);

        // An empty file fails to read. The bundle is dropped, but the list keeps its old lines.
        script.ExpectFile(MonsterDlg->od_openitems, dir.Write("empty.yib", ""))
            .ExpectMessage("Unable to read item bundle!", "Error", MB_ICONEXCLAMATION);
        User::Click(MonsterDlg->btn_reload);
        EXPECT_FALSE(MonsterDlg->ItemBundle);
        EXPECT_EQ(Lines(MonsterDlg->lb_items), AllByName);
        User::Click(MonsterDlg->rb_sortlevel);  // no bundle: nothing to refresh
        EXPECT_EQ(Lines(MonsterDlg->lb_items), AllByName);
        // OK still returns the clicked old line, "Bread".
        User::ClickLine(MonsterDlg->lb_items, 0);
        User::Click(MonsterDlg->OKBtn);
    });
    EXPECT_EQ(MonsterDlg->SelectedItem, "Bread");

    // With no bundle left, the next show asks for a file again and closes when that is cancelled.
    script.ExpectModalClosedOnShow(MonsterDlg).ExpectFileCancel(MonsterDlg->od_openitems);
    EXPECT_EQ(MonsterDlg->ShowModal(), mrCancel);
}

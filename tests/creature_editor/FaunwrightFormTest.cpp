/*
 * Checks the main editor form as the fixture builds it, before the user does anything. It covers
 * the caption and the empty bundle, where each group box sits and how big it is, the page
 * captions, the combo lists, the menus and file dialogs, and the order in which focus moves
 * through the controls. Each test reads form() from FaunwrightTest. Only the bounds test shows the
 * window, because page bounds are measured once the widget is exposed.
 */
#include "FaunwrightFixture.h"
#include "support/PageBounds.h"

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <vector>

using namespace Windowing;
using Windowing::Testing::User;

TEST_F(FaunwrightTest, StartsWithoutABundle)
{
    // With no bundle loaded, the directory label still shows its own name as caption, and the page
    // shown first is ts_lootinfo.
    TFaunwrightForm& f = form();
    EXPECT_EQ(f.Caption(), "Ysmeral Creature Editor");
    EXPECT_EQ(f.GetMonsterBundle(), nullptr);
    EXPECT_EQ(f.l_directory->Caption(), "l_directory");
    EXPECT_EQ(f.pg_pages->ActivePage(), f.ts_lootinfo);
}

TEST_F(FaunwrightTest, RegionsSitWhereTheFormPlacesThem)
{
    TFaunwrightForm& f = form();
    // Each row gives a region's expected left, top, width and height in pixels. A failing EXPECT
    // prints the accessor but not the row, so the region has to be read off the failing value.
    const struct {
        TControl* region;
        int left, top, width, height;
    } rows[] = {
        {f.gb_creaturelist, 8, 8, 161, 497},  {f.gb_creatureinfo, 176, 8, 593, 57},
        {f.gb_creaturestats, 328, 72, 161, 361}, {f.gb_creaturetype, 176, 72, 145, 433},
        {f.pg_pages, 496, 72, 273, 433},      {f.GroupBox2, 776, 8, 161, 497},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.region->Left(), row.left);
        EXPECT_EQ(row.region->Top(), row.top);
        EXPECT_EQ(row.region->Width(), row.width);
        EXPECT_EQ(row.region->Height(), row.height);
    }
    EXPECT_EQ(f.l_notes->Width(), 145);
    EXPECT_EQ(f.l_notes->Height(), 441);
    EXPECT_EQ(f.i_spritecolor->Width(), 64);
    EXPECT_EQ(f.i_spritecolor->Height(), 16);
    // The name edit starts disabled.
    EXPECT_FALSE(f.e_creaturename->Enabled());
    std::vector<std::string> pages;
    // Captions are gathered by page index, so the comparison also fixes the order of the five
    // pages.
    for (int i = 0; i < f.pg_pages->PageCount(); ++i)
        pages.push_back(f.pg_pages->Pages(i)->Caption());
    EXPECT_EQ(pages, (std::vector<std::string>{"Combat Info", "AI and NPC", "Spells", "Items and Coins", "Chatting"}));
    // The level range combo holds 21 entries, and the last one, at index 20, is "190-210".
    EXPECT_EQ(f.cmb_levelranges->Items().Count(), 21);
    EXPECT_EQ(f.cmb_levelranges->Items()[20], "190-210");
    EXPECT_EQ(f.cmb_listtype->Text(), "All Kinds");
    // The expected item contains literal double quotes, escaped here for C++.
    EXPECT_EQ(f.cmb_attackname->Items()[8], "\"squeez\"");
}

// Shown at the layer's font, under the rows of tabs.
TEST_F(FaunwrightTest, EveryControlOfEveryPageLiesWhollyInsideItsPage)
{
    // The window must be shown and exposed so that the pages have real geometry before their
    // children are measured.
    form().Widget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form().Widget()));
    // WidgetsOutsideTheirPages returns the names of the controls that stick out. An empty vector
    // means every control fits, and a failure prints the offending names.
    EXPECT_EQ(TestSupport::WidgetsOutsideTheirPages(*form().pg_pages), std::vector<std::string>{});
}

TEST_F(FaunwrightTest, MenusHaveTheirCaptionsAndShortcuts)
{
    TFaunwrightForm& f = form();
    // An empty keys string becomes an empty QKeySequence, meaning the item has no shortcut.
    const struct {
        TMenuItem* item;
        const char* caption;
        const char* keys;
    } rows[] = {
        {f.mi_newbundle, "New Monster Bundle", ""},       {f.mi_openbundle, "Open Monster Bundle...", "Ctrl+A"},
        {f.mi_savebundle, "Save Monster Bundle", "Ctrl+S"}, {f.mi_savebundleas, "Save Monster Bundle As...", "Ctrl+Alt+S"},
        {f.mi_export, "Export Monster...", ""},           {f.mi_import, "Import Monster...", "F9"},
        {f.mi_exit, "Exit", ""},                          {f.mi_addmonster, "Add New...", "F5"},
        {f.mi_copymonster, "Copy Current", "F7"},         {f.mi_deletemonster, "Delete Current", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.item->Caption(), row.caption);
        // The caption is streamed into the failure message so a wrong shortcut names its menu
        // item.
        EXPECT_EQ(row.item->ShortCutKeys(), QKeySequence(row.keys)) << row.caption;
    }
    // A filter is a description and a pattern separated by '|'.
    EXPECT_EQ(f.od_openbundle->Filter(), "Ysmeral Monster Bundle (*.ymb)|*.ymb");
    EXPECT_EQ(f.sd_savemonster->Filter(), "Ysmeral Monstertype (*.mon)|*.mon");
    EXPECT_TRUE(f.od_openmonster->HasOption(ofFileMustExist));
    EXPECT_TRUE(f.sd_savebundle->HasOption(ofOverwritePrompt));
}

TEST_F(FaunwrightTest, TabOrderFollowsTheRegions)
{
    TFaunwrightForm& f = form();
    const std::vector<TControl*> expected = {
        f.lb_creatures,  f.btn_htmlsummary, f.rb_sortname,    f.cmb_levelranges, f.cmb_listtype,
        f.btn_copyname,  f.e_displayname,   f.lb_stats,       f.btn_quickrebalance, f.e_value,
        f.e_maxhp,       f.cb_causesdarkness, f.cmb_creaturetype, f.e_sprite,    f.e_movesprite,
        f.e_level,       f.rb_male,         f.rb_white,       f.rb_gifted,       f.le_team,
        f.cmb_attacktype, f.cb_usesshield,  f.cmb_behaviour,  f.e_script,        f.e_magictime,
        f.e_cpchance,    f.lb_items,        f.lb_idlechat,    f.e_deathchat,     f.e_notes,
    };
    // The controls are compared as QWidgets because the focus chain is walked on the Qt side.
    std::vector<QWidget*> expectedWidgets;
    for (TControl* control : expected)
        expectedWidgets.push_back(control->Widget());
    std::vector<QWidget*> chain;
    // Starts at the widget after the form and stops when the chain wraps back to the form, so each
    // widget is visited once. Widgets that are not listed, such as labels and containers, are
    // skipped, so the comparison checks only the relative order and presence of the listed
    // controls.
    for (QWidget* w = f.Widget()->nextInFocusChain(); w != f.Widget(); w = w->nextInFocusChain()) {
        if (std::find(expectedWidgets.begin(), expectedWidgets.end(), w) != expectedWidgets.end())
            chain.push_back(w);
    }
    EXPECT_EQ(chain, expectedWidgets);
}

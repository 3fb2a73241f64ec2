// A page control shows its tabs in as many rows as its width needs, every
// tab whole, the front tab's row next to the page; a press on any tab in
// any row chooses it.
#include "windowing/TabbedPages.h"
#include "windowing/Windowing.h"

#include "support/QStringPrinting.h"

#include <QFontMetrics>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

using namespace Windowing;

namespace {

using Captions = std::vector<const char*>;

// Seventeen captions. At width 337 they need four rows (see RowCases), so the tests below use them
// to get tabs in several rows.
const Captions NodeKinds = {"Chat Options", "Boolean Test", "TRADE", "Give Exp", "Give Coins", "Give Item",
                            "Take Coins", "Take Item", "Set Quest State", "Teleport", "Set Spawnpoint",
                            "Send Message", "JumpNode", "Escort Node", "Activate Objective", "Craft",
                            "Item Storage"};

// A shown form with one page control of the given captions and width.
class TabsForm : public TForm {
public:
    TabsForm(const Captions& captions, int width)
    {
        // The client area is 16 pixels wider than the page control, which leaves an 8-pixel margin
        // on each side.
        SetClientSize(width + 16, 300);
        pages = new TPageControl(this);
        pages->SetBounds(8, 8, width, 265);
        for (const char* caption : captions) {
            auto* sheet = new TTabSheet(pages);
            sheet->SetCaption(caption);
        }
        // Records the active index at each change, so a test can count how many OnChange calls a
        // press caused.
        pages->OnChange = [this](TObject*) { changes.push_back(pages->ActivePageIndex()); };
        Widget()->show();
        // Waits until the window is exposed so the tabs have their laid-out geometry before any
        // test reads TabRect.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Widget()));
    }

    TabbedPages& Tabs() const { return pages->WidgetAs<TabbedPages>(); }
    QRect TabRect(int index) const { return Tabs().TabRect(index); }
    int TabCount() const { return pages->PageCount(); }

    int RowCount() const
    {
        // Tabs in one row share a top edge, so the count of distinct tops is the number of rows;
        // tops at 0, 19, 38 and 57, for example, give 4.
        std::set<int> tops;
        for (int index = 0; index < TabCount(); ++index)
            tops.insert(TabRect(index).top());
        return static_cast<int>(tops.size());
    }

    int LowestTabBottom() const
    {
        // Starting at 0 means a control with no tabs gives 0; otherwise the result is the bottom
        // of the row nearest the page.
        int bottom = 0;
        for (int index = 0; index < TabCount(); ++index)
            bottom = std::max(bottom, TabRect(index).bottom());
        return bottom;
    }

    // Clicks the middle of the tab, in the coordinates of the TabbedPages widget, which are the
    // coordinates TabRect uses.
    void Press(int index) { QTest::mouseClick(&Tabs(), Qt::LeftButton, Qt::NoModifier, TabRect(index).center()); }

    TPageControl* pages;
    std::vector<int> changes;
};

struct RowCase {
    const char* name;
    Captions captions;
    int width;
    int rows;
};

void PrintTo(const RowCase& row, std::ostream* out)
{
    *out << row.name;
}

const RowCase RowCases[] = {
    {"the node kinds in the manuscript editor's width", NodeKinds, 337, 4},
    {"the creature pages in the creature editor's width",
     {"Combat Info", "AI and NPC", "Spells", "Items and Coins", "Chatting"}, 273, 2},
    {"short captions in one row", {"One", "Two", "Three"}, 300, 1},
    {"captions wider than half the width, one to a row", {"A long caption", "Another long one", "A third"}, 120, 3},
};

class TabRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(TabRows, TakeTheRowsTheirWidthNeedsWithEveryTabWhole)
{
    const RowCase& row = GetParam();
    TabsForm form(row.captions, row.width);
    EXPECT_EQ(form.RowCount(), row.rows);
    // Rows counted from tab positions must agree with the rows TabbedPages itself reports.
    EXPECT_EQ(form.Tabs().RowCount(), row.rows);
    const QFontMetrics metrics(form.Tabs().font());
    for (int index = 0; index < form.TabCount(); ++index) {
        SCOPED_TRACE(row.captions[index]);
        const QRect tab = form.TabRect(index);
        EXPECT_GE(tab.left(), 0);
        EXPECT_LT(tab.right(), row.width);
        // Each tab must be at least 4 pixels wider than its caption's text and at least 4 taller
        // than one line of text, but no more than 20 pixels tall.
        EXPECT_GE(tab.width(), metrics.horizontalAdvance(row.captions[index]) + 4);
        EXPECT_GE(tab.height(), metrics.height() + 4);
        EXPECT_LE(tab.height(), 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, TabRows, ::testing::ValuesIn(RowCases));

TEST(TabRows, TheFrontTabsRowLiesNextToThePage)
{
    TabsForm form(NodeKinds, 337);
    for (int front = 0; front < form.TabCount(); ++front) {
        SCOPED_TRACE(NodeKinds[front]);
        TTabSheet* sheet = form.pages->Pages(front);
        form.pages->SetActivePage(sheet);
        const QRect tab = form.TabRect(front);
        EXPECT_EQ(tab.bottom(), form.LowestTabBottom());
        // Maps the sheet's origin into the TabbedPages widget, so it can be compared with the
        // tab's rect; the page must start 1 to 4 pixels below the front tab.
        const int pageTop = sheet->Widget()->mapTo(&form.Tabs(), QPoint(0, 0)).y();
        EXPECT_GT(pageTop, tab.bottom());
        EXPECT_LE(pageTop, tab.bottom() + 4);
    }
}

TEST(TabRows, APressOnAnyTabInAnyRowChoosesItOnce)
{
    TabsForm form(NodeKinds, 337);
    // A tab in the middle of the list. Pressing the tab that is already in front must not fire
    // OnChange, so its expected list of changes is empty.
    constexpr int Front = 8;
    for (int index = 0; index < form.TabCount(); ++index) {
        SCOPED_TRACE(NodeKinds[index]);
        // Brings tab 8 back to the front and clears the log before every press, so each press
        // starts from the same state.
        form.pages->SetActivePage(form.pages->Pages(Front));
        form.changes.clear();
        form.Press(index);
        EXPECT_EQ(form.pages->ActivePageIndex(), index);
        EXPECT_EQ(form.changes, index == Front ? std::vector<int>{} : std::vector<int>{index});
        // Pressing a tab in another row must also move that row next to the page.
        EXPECT_EQ(form.TabRect(index).bottom(), form.LowestTabBottom());
    }
}

// The frame's right line looks as its left line does, from below the front
// tab's row down, whichever tab is in front, also one at the end of its row.
TEST(TabRows, ThePagesFrameIsWholeUnderEveryFrontTab)
{
    TabsForm form(NodeKinds, 337);
    for (int front = 0; front < form.TabCount(); ++front) {
        SCOPED_TRACE(NodeKinds[front]);
        form.pages->SetActivePage(form.pages->Pages(front));
        // The rendered widget is read pixel by pixel: column 0 against the last column, from two
        // rows below the lowest tab down to just above the bottom edge.
        const QImage shown = form.Tabs().grab().toImage();
        const int right = shown.width() - 1;
        int unlike = 0;
        for (int y = form.LowestTabBottom() + 2; y < shown.height() - 1; ++y)
            unlike += shown.pixel(0, y) != shown.pixel(right, y);
        EXPECT_EQ(unlike, 0);
    }
}

TEST(TabRows, ADeletedSheetTakesItsCaptionAlong)
{
    TabsForm form({"Alpha", "Beta", "Gamma", "Delta"}, 300);
    // Deleting the sheet must remove its tab as well; the control must then match one built
    // without that sheet, in captions and in tab geometry.
    delete form.pages->Pages(1);
    const TabsForm without({"Alpha", "Gamma", "Delta"}, 300);
    ASSERT_EQ(form.TabCount(), without.TabCount());
    for (int index = 0; index < form.TabCount(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(form.pages->Pages(index)->Caption(), without.pages->Pages(index)->Caption());
        EXPECT_EQ(form.TabRect(index), without.TabRect(index));
    }
}

TEST(TabRows, ATabOutsideThePagesReadsNoCaptionAndTakesNone)
{
    TabsForm form({"Alpha", "Beta"}, 300);
    const QRect beta = form.TabRect(1);
    // -1 and 2 each lie one past an end of the two tabs; reading them gives an empty string, and
    // writing them must leave Beta's text and rect unchanged.
    for (const int outside : {-1, 2}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(form.Tabs().TabText(outside), QString());
        form.Tabs().SetTabText(outside, "Gamma");
    }
    EXPECT_EQ(form.Tabs().TabText(1), "Beta");
    EXPECT_EQ(form.TabRect(1), beta);

    // A sheet whose page was taken out of the pages.
    TTabSheet* sheet = form.pages->Pages(1);
    // Setting the page widget's parent to null takes the page out of the control without deleting
    // the sheet. The sheet then has index -1, reads an empty caption, and its SetCaption reaches
    // no tab.
    sheet->Widget()->setParent(nullptr);
    ASSERT_EQ(sheet->PageIndex(), -1);
    EXPECT_EQ(sheet->Caption(), "");
    sheet->SetCaption("Gamma");
    EXPECT_EQ(form.TabCount(), 1);
    EXPECT_EQ(form.pages->Pages(0)->Caption(), "Alpha");
}

}  // namespace

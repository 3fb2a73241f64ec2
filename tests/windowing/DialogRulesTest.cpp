// File dialog filters and default extensions, colour values, and the
// colour swatch drawn on a bitmap.
#include "OpenCases.h"
#include "ProgramFixture.h"

#include "windowing/ColorValue.h"
#include "windowing/FileDialogRules.h"

#include "support/TempFiles.h"

#include <QColor>

#include <gtest/gtest.h>

using namespace Windowing;
using Windowing::Testing::User;

namespace {

// The cases pin these rules. A description without a parenthesised pattern gets one added.
// Semicolons between patterns become spaces, each description|pattern pair gives one filter, and
// text with no pattern part gives none.
TEST(FileDialogRules, FiltersBecomeQtNameFilters)
{
    const struct {
        const char* filter;
        std::vector<std::string> nameFilters;
    } cases[] = {
        {"Ysmeral Monster Bundle (*.ymb)|*.ymb", {"Ysmeral Monster Bundle (*.ymb)"}},
        {"NPC Chat Manuscript|*.npc", {"NPC Chat Manuscript (*.npc)"}},
        {"Quest File|*.quest|All files|*.*", {"Quest File (*.quest)", "All files (*.*)"}},
        {"Pictures|*.bmp;*.png", {"Pictures (*.bmp *.png)"}},
        {"", {}},
        {"Description without pattern", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameFilters(c.filter), c.nameFilters) << c.filter;
}

// An extension is added only when the last path part has no dot: a dot in a folder name does not
// count. The default works with or without its leading dot, an empty default leaves the path
// alone, and a path ending in a slash stays as it is.
TEST(FileDialogRules, ANameWithoutExtensionGetsTheDefaultOne)
{
    const struct {
        const char* path;
        const char* defaultExt;
        const char* result;
    } cases[] = {
        {"/data/goblins", ".ymb", "/data/goblins.ymb"}, {"/data/goblins", "ymb", "/data/goblins.ymb"},
        {"/data/goblins.ymb", ".ymb", "/data/goblins.ymb"}, {"/data/goblins.old", ".ymb", "/data/goblins.old"},
        {"/data.d/goblins", ".ymb", "/data.d/goblins.ymb"}, {"goblins", "", "goblins"},
        {"/data/", ".ymb", "/data/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithDefaultExt(c.path, c.defaultExt), c.result) << c.path << " " << c.defaultExt;
}

TEST_F(ProgramTest, ExecuteAddsTheDefaultExtensionAndKeepsTheFileName)
{
    TestSupport::TempDir dir;
    const std::string existing = dir.Write("plain", "x");
    Dialog->sd_save->SetDefaultExt(".ymb");
    Dialog->od_open->SetDefaultExt(".ymb");
    // The dialog takes these choices in the order queued, one for each Execute below.
    script.ExpectFile(Dialog->sd_save, dir.Path("saved"))
        .ExpectFile(Dialog->od_open, existing)
        .ExpectFile(Dialog->od_open, dir.Path("missing"))
        .ExpectFileCancel(Dialog->od_open);
    EXPECT_TRUE(Dialog->sd_save->Execute());
    EXPECT_EQ(Dialog->sd_save->FileName(), dir.Path("saved") + ".ymb");
    EXPECT_TRUE(Dialog->od_open->Execute());
    // The existing file keeps its name without an extension, while the missing one below gets
    // ".ymb".
    EXPECT_EQ(Dialog->od_open->FileName(), existing);
    EXPECT_TRUE(Dialog->od_open->Execute());
    EXPECT_EQ(Dialog->od_open->FileName(), dir.Path("missing") + ".ymb");
    // A cancel returns false and keeps the name from the previous run.
    EXPECT_FALSE(Dialog->od_open->Execute());
    EXPECT_EQ(Dialog->od_open->FileName(), dir.Path("missing") + ".ymb");
}

class ScriptedOpenDialog : public ProgramTest, public ::testing::WithParamInterface<OpenCase> {};

// A script that chooses a name the dialog would not give is a problem.
TEST_P(ScriptedOpenDialog, OpensTheNameAsTypedOrWithTheDefaultExtension)
{
    const OpenCase& row = GetParam();
    TestSupport::TempDir dir;
    SetUpOpenCases(*Dialog->od_open, dir);
    std::vector<std::string> problems;
    // This ScriptHost records each problem in `problems`, so a row whose typed name the dialog
    // would not give can be counted as exactly one problem.
    Windowing::Testing::ScriptHost collecting([&](const std::string& problem) { problems.push_back(problem); });
    collecting.ExpectFile(Dialog->od_open, dir.Path(row.typed));
    // A row whose `opened` is null expects the dialog to return false with an empty file name.
    EXPECT_EQ(Dialog->od_open->Execute(), row.opened != nullptr);
    EXPECT_EQ(Dialog->od_open->FileName(), row.opened ? dir.Path(row.opened) : "");
    EXPECT_EQ(problems.size(), row.opened ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Names, ScriptedOpenDialog, ::testing::ValuesIn(OpenCases));

// The dialogs hand over names in the file system's UTF-8; the programs get
// them in Windows-1252, or the person is told and asked again.
TEST_F(ProgramTest, ExecuteGivesWindows1252NamesAndAsksAgainForOthers)
{
    // UTF-8 names come back as Windows-1252 bytes, and a name without an extension gets the
    // default one. Names Windows-1252 cannot hold are refused, and so are bytes that are not
    // UTF-8.
    const struct {
        const char* chosen;  // as the file system names it
        const char* name;    // as the program gets it; null when refused
    } cases[] = {
        {"/data/b\xC3\xBC" "cher/\xE2\x82\xAC.ymb", "/data/b\xFC" "cher/\x80.ymb"},
        {"/data/caf\xC3\xA9", "/data/caf\xE9.ymb"},
        {"/data/\xCE\xA9.ymb", nullptr},              // Greek omega
        {"/data/\xE6\x9C\xAC.ymb", nullptr},          // a CJK ideograph
        {"/data/b\xFC" "cher.ymb", nullptr},          // no UTF-8
    };
    Dialog->sd_save->SetDefaultExt(".ymb");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Reset before each case, so a refused choice can be seen to leave the earlier name in
        // place.
        Dialog->sd_save->SetFileName("before.ymb");
        script.ExpectFile(Dialog->sd_save, c.chosen);
        if (!c.name)
            script.ExpectMessage(TFileDialog::UnusableNameMessage, "Error", MB_ICONEXCLAMATION)
                .ExpectFileCancel(Dialog->sd_save);
        EXPECT_EQ(Dialog->sd_save->Execute(), c.name != nullptr);
        EXPECT_EQ(Dialog->sd_save->FileName(), c.name ? c.name : "before.ymb");
        script.Finish();
    }
    // One Execute takes all three steps: after the refusal the dialog asks again, and the second,
    // usable choice becomes its result.
    script.ExpectFile(Dialog->sd_save, "/data/\xCE\xA9.ymb")
        .ExpectMessage(TFileDialog::UnusableNameMessage, "Error", MB_ICONEXCLAMATION)
        .ExpectFile(Dialog->sd_save, "/data/caf\xC3\xA9.ymb");
    EXPECT_TRUE(Dialog->sd_save->Execute());
    EXPECT_EQ(Dialog->sd_save->FileName(), "/data/caf\xE9.ymb");
}

// TColor keeps red in the lowest byte, green in the middle byte and blue in the high byte: (1, 2,
// 3) gives 0x030201. RGBColor, FromQColor and ToQColor must all agree on this.
TEST(ColorValue, RedIsTheLowestByte)
{
    const struct {
        int red, green, blue;
        TColor value;
    } cases[] = {{255, 0, 0, 0x0000FF}, {0, 255, 0, 0x00FF00}, {0, 0, 255, 0xFF0000}, {1, 2, 3, 0x030201}};
    for (const auto& c : cases) {
        EXPECT_EQ(RGBColor(c.red, c.green, c.blue), c.value);
        EXPECT_EQ(FromQColor(QColor(c.red, c.green, c.blue)), c.value);
        const QColor color = ToQColor(c.value);
        EXPECT_EQ(std::tuple(color.red(), color.green(), color.blue()), std::tuple(c.red, c.green, c.blue));
    }
}

TEST_F(ProgramTest, TheColourDialogKeepsItsColourWhenCancelled)
{
    Dialog->cd_color->SetColor(RGBColor(1, 2, 3));
    // The cancelled run is expected to be offered the colour already set. The second run then
    // picks yellow.
    script.ExpectColorCancel(Dialog->cd_color).Offering(RGBColor(1, 2, 3)).ExpectColor(Dialog->cd_color, clYellow);
    EXPECT_FALSE(Dialog->cd_color->Execute());
    EXPECT_EQ(Dialog->cd_color->Color(), RGBColor(1, 2, 3));
    EXPECT_TRUE(Dialog->cd_color->Execute());
    EXPECT_EQ(Dialog->cd_color->Color(), clYellow);
}

TEST(Canvas, ABitmapSizedOneSideAtATimeKeepsBothSides)
{
    // Setting the width alone leaves a height of 0. Setting the height afterwards must keep the
    // width of 64, and the red far corner at (63, 15) shows that the whole 64 by 16 area exists.
    TBitmap bitmap;
    bitmap.SetWidth(64);
    EXPECT_EQ(std::pair(bitmap.Width(), bitmap.Height()), std::pair(64, 0));
    bitmap.SetHeight(16);
    EXPECT_EQ(std::pair(bitmap.Width(), bitmap.Height()), std::pair(64, 16));
    bitmap.Canvas().Brush.Color = clRed;
    bitmap.Canvas().Pen.Color = clRed;
    bitmap.Canvas().Rectangle(0, 0, 64, 16);
    EXPECT_EQ(bitmap.Pixel(63, 15), clRed);
}

TEST(Canvas, ARectangleFillsWithTheBrushAndRingsWithThePen)
{
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf32bit);
    bitmap.SetSize(64, 16);
    const TColor swatch = RGBColor(10, 20, 30);
    bitmap.Canvas().Brush.Color = swatch;
    bitmap.Canvas().Pen.Color = swatch;
    bitmap.Canvas().Rectangle(0, 0, 64, 16);
    // A rectangle over the full bitmap must turn all 64 × 16 = 1024 pixels into the swatch colour.
    int matching = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x)
            matching += bitmap.Pixel(x, y) == swatch;
    EXPECT_EQ(matching, 64 * 16);

    bitmap.Canvas().Pen.Color = clRed;
    // The pen rings the edge and the right and bottom bounds are exclusive, so the ring runs from
    // (2, 2) to (5, 4). (3, 3) lies inside and keeps the swatch, and (6, 5) lies outside and also
    // keeps it.
    bitmap.Canvas().Rectangle(2, 2, 6, 5);
    EXPECT_EQ(bitmap.Pixel(2, 2), clRed);
    EXPECT_EQ(bitmap.Pixel(5, 4), clRed);
    EXPECT_EQ(bitmap.Pixel(3, 3), swatch);
    EXPECT_EQ(bitmap.Pixel(6, 5), swatch);
}

}  // namespace

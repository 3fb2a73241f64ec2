/*
 * Writes a bundle of six effects to a temporary file in SetUp and opens it through the chooser the
 * first time the dialog has no bundle loaded. Each test then drives EffectListDlg through
 * ShowModal, and the script host runs the given actions while the dialog is modal. The dialog
 * object outlives each show, so its bundle, filters and SelectedEffect carry over from one show to
 * the next. The tests cover filtering in file order, the choice handed back after OK, reloading
 * another file, and files that can't be read.
 */
#include "DialogsFixture.h"

#include "support/EffectImages.h"

#include <gtest/gtest.h>

using namespace Windowing;
using Windowing::Testing::User;
using Lines_t = std::vector<std::string>;

namespace {

// Passed to AppendEffect as the stored version of each record.
constexpr int EffectVersion = 12;
// Item indexes of the three combos. An alignment, colour or type value n sits at item n, so stored
// values double as items. The three All* items lift their filter.
constexpr int Defensive = 1;
constexpr int Red = 1;
constexpr int Heal = 1;
constexpr int AllAlignments = 4;
constexpr int AllColors = 5;
constexpr int AllTypes = 21;

EffectImages::StoredEffect Effect(const char* name, int alignment, int color, int type)
{
    // Designated initializers must follow the declaration order of StoredEffect; fields not named
    // keep their defaults.
    return {.name = name, .type = type, .alignment = alignment, .color = color};
}

// In file order.
const EffectImages::StoredEffect FixtureEffects[] = {
    Effect("Heal Light", Defensive, 0, Heal), Effect("Fireball", 0, Red, 2),  Effect("Greater Heal", Defensive, 4, Heal),
    Effect("Poison Cloud", 0, 2, 4),          Effect("Haste", Defensive, 4, 18), Effect("Curse", 3, Red, 8),
};
const Lines_t AllInFileOrder = {"Heal Light", "Fireball", "Greater Heal", "Poison Cloud", "Haste", "Curse"};

std::string FixtureBundle()
{
    EffectImages::ByteBuilder b;
    // A leading 32-bit 1, then the count, then each record at EffectVersion, in the order of
    // FixtureEffects.
    b.i32(1).i32(static_cast<std::int32_t>(std::size(FixtureEffects)));
    for (const EffectImages::StoredEffect& effect : FixtureEffects)
        EffectImages::AppendEffect(b, EffectVersion, effect);
    return b.bytes();
}

class EffectChooser : public FaunwrightDialogs {
protected:
    void SetUp() override
    {
        FaunwrightDialogs::SetUp();
        effects = dir.Write("effects.yeb", FixtureBundle());
    }

    // Shows the chooser; the first show asks for the fixture.
    TModalResult Show(std::function<void()> actions)
    {
        script.ExpectModal(EffectListDlg, std::move(actions));
        // The file choice is expected only while no bundle is loaded; later shows reuse the
        // bundle, and expecting a file there would leave an unmet expectation.
        if (!EffectListDlg->EffectBundle)
            script.ExpectFile(EffectListDlg->od_openeffects, effects);
        return EffectListDlg->ShowModal();
    }

    // The path of the fixture file, kept for Show.
    std::string effects;
};

}  // namespace

TEST_F(EffectChooser, FiltersKeepTheFileOrder)
{
    struct Case {
        const char* what;
        int alignment;  // -1: a typed text that names no item
        int color;
        int type;
        Lines_t listed;
    } cases[] = {
        {"all", AllAlignments, AllColors, AllTypes, AllInFileOrder},
        {"defensive heals", Defensive, AllColors, Heal, {"Heal Light", "Greater Heal"}},
        {"defensive yellow", Defensive, 4, AllTypes, {"Greater Heal", "Haste"}},
        {"red", AllAlignments, Red, AllTypes, {"Fireball", "Curse"}},
        {"other red weaken", 3, Red, 8, {"Curse"}},
        {"neutral", 2, AllColors, AllTypes, {}},
        {"typed alignment", -1, AllColors, AllTypes, {}},
    };
    Show([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            if (c.alignment >= 0)
                User::Pick(EffectListDlg->cmb_alignment, c.alignment);
            else
                User::Type(EffectListDlg->cmb_alignment, "x");
            User::Pick(EffectListDlg->cmb_color, c.color);
            User::Pick(EffectListDlg->cmb_type, c.type);
            EXPECT_EQ(Lines(EffectListDlg->lb_effects), c.listed);
        }
        User::Click(EffectListDlg->CancelBtn);
    });
}

TEST_F(EffectChooser, HandsBackTheLastClickAcrossFiltersAndUses)
{
    struct Step {
        const char* what;
        std::function<void()> action;
        const char* selected;
    };
    const Step steps[] = {
        {"nothing clicked yet", [] {}, ""},
        {"a click", [] { User::ClickLine(EffectListDlg->lb_effects, 1); }, "Fireball"},
        {"a later click", [] { User::ClickLine(EffectListDlg->lb_effects, 4); }, "Haste"},
        {"a filter hiding it", [] { User::Pick(EffectListDlg->cmb_color, Red); }, "Haste"},
        {"a click on no line", [] { User::ClickEmpty(EffectListDlg->lb_effects); }, ""},
        {"a click after the filter", [] { User::ClickLine(EffectListDlg->lb_effects, 1); }, "Curse"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(Show([&] {
                      step.action();
                      User::Click(EffectListDlg->OKBtn);
                  }),
                  mrOk);
        EXPECT_EQ(EffectListDlg->SelectedEffect, step.selected);
    }
    // The red filter from the fourth step is still set after the last show.
    EXPECT_EQ(Lines(EffectListDlg->lb_effects), (Lines_t{"Fireball", "Curse"}));
}

TEST_F(EffectChooser, ReloadReplacesTheBundleAndForgetsTheChoice)
{
    Show([] {
        User::ClickLine(EffectListDlg->lb_effects, 0);
        User::Click(EffectListDlg->OKBtn);
    });
    ASSERT_EQ(EffectListDlg->SelectedEffect, "Heal Light");

    Show([&] {
        // A cancelled file choice keeps both the loaded list and the choice.
        script.ExpectFileCancel(EffectListDlg->od_openeffects);
        User::Click(EffectListDlg->btn_reloadlist);
        EXPECT_EQ(EffectListDlg->SelectedEffect, "Heal Light");
        EXPECT_EQ(Lines(EffectListDlg->lb_effects), AllInFileOrder);

        EffectImages::ByteBuilder other;
        other.i32(1).i32(1);
        EffectImages::AppendEffect(other, EffectVersion, Effect("Blink", 0, 0, 0));
        script.ExpectFile(EffectListDlg->od_openeffects, dir.Write("other.yeb", other.bytes()));
        User::Click(EffectListDlg->btn_reloadlist);
        EXPECT_EQ(Lines(EffectListDlg->lb_effects), Lines_t{"Blink"});
        User::Click(EffectListDlg->OKBtn);
    });
    // Loading the other file cleared the choice, and no line was clicked afterwards.
    EXPECT_EQ(EffectListDlg->SelectedEffect, "");
}

TEST_F(EffectChooser, UnreadableFilesGiveAnEmptyListWithoutAMessage)
{
    script.ExpectModal(EffectListDlg, [] {
        // The cancelled choice leaves no bundle at all, and OK still returns an empty choice.
        EXPECT_FALSE(EffectListDlg->EffectBundle);
        EXPECT_TRUE(Lines(EffectListDlg->lb_effects).empty());
        User::Click(EffectListDlg->OKBtn);
    });
    script.ExpectFileCancel(EffectListDlg->od_openeffects);
    EXPECT_EQ(EffectListDlg->ShowModal(), mrOk);
    EXPECT_EQ(EffectListDlg->SelectedEffect, "");

    // A truncated copy of the fixture file. The bundle object exists, but nothing in it is listed,
    // and no message is expected.
    const std::string cut = dir.Write("cut.yeb", FixtureBundle().substr(0, 200));
    script.ExpectModal(EffectListDlg, [] {
        EXPECT_TRUE(EffectListDlg->EffectBundle);
        EXPECT_TRUE(Lines(EffectListDlg->lb_effects).empty());
        User::ClickEmpty(EffectListDlg->lb_effects);
        User::Click(EffectListDlg->CancelBtn);
    });
    script.ExpectFile(EffectListDlg->od_openeffects, cut);
    EXPECT_EQ(EffectListDlg->ShowModal(), mrCancel);
}

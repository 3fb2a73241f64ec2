/*
 * Tests TMonsterBalanceForm on a bundle of families built in memory. Show points the dialog at
 * that bundle and runs the given actions while it is modal. The dialog object outlives each show,
 * so CurrentFamily and the values in the edits carry over into the next show. Edits write straight
 * into the chosen family, so Cancel does not undo them. Without a chosen family, or without a
 * bundle, the tests expect nothing to change.
 */
#include "DialogsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Windowing;
using Windowing::Testing::User;
using RpgSystem::CMonsterFamily;
using RpgSystem::CMonsterTypeBundle;
using Lines_t = std::vector<std::string>;

namespace {

// Creates a family with the given name, expects the bundle to accept it, and returns it for direct
// edits.
CMonsterFamily* AddFamily(CMonsterTypeBundle& bundle, const char* name)
{
    auto* family = new CMonsterFamily;
    RpgSystem::CopyName(family->Name, name);
    EXPECT_TRUE(bundle.AddFamily(family));
    return family;
}

std::vector<std::string> FamilyNames(CMonsterTypeBundle& bundle)
{
    std::vector<std::string> names;
    for (const CMonsterFamily* family : bundle.GetFamilies())
        names.push_back(family->Name);
    return names;
}

class FamilyBalance : public FaunwrightDialogs {
protected:
    TMonsterBalanceForm& dialog() { return *MonsterBalanceForm; }

    // Shows the dialog on `bundle`; the actions must close it.
    TModalResult Show(std::function<void()> actions)
    {
        // Set on every show, so a test that cleared MonsterBundle affects only that one show.
        dialog().MonsterBundle = &bundle;
        script.ExpectModal(MonsterBalanceForm, std::move(actions));
        return dialog().ShowModal();
    }

    CMonsterTypeBundle bundle;
};

}  // namespace

TEST_F(FamilyBalance, ListsByteOrderAndTheBundleSavesInIt)
{
    AddFamily(bundle, "b");
    AddFamily(bundle, "B2");
    AddFamily(bundle, "a");
    Show([&] {
        // Lines read "index: name" in byte order: 'B' sorts before 'a', so B2 comes first. No line
        // is selected on opening.
        EXPECT_EQ(Lines(dialog().lb_families), (Lines_t{"0: B2", "1: a", "2: b"}));
        EXPECT_EQ(dialog().lb_families->ItemIndex(), -1);
        User::Click(dialog().btn_cancel);
    });
    // The refresh reordered the bundle itself, and that order survives a save and reload.
    EXPECT_EQ(FamilyNames(bundle), (Lines_t{"B2", "a", "b"}));

    const std::string path = dir.Path("families.ymb");
    ASSERT_EQ(bundle.SaveFile(path.c_str()), Basic::EFileResult::Done);
    CMonsterTypeBundle saved;
    ASSERT_EQ(saved.LoadFile(path.c_str()), Basic::EFileResult::Done);
    EXPECT_EQ(FamilyNames(saved), (Lines_t{"B2", "a", "b"}));
}

TEST_F(FamilyBalance, ClickedFamilyIsShownEditedAndHandedBackOnOk)
{
    CMonsterFamily* wolves = AddFamily(bundle, "Wolves");
    wolves->BaseValues[0] = 1.234f;
    wolves->HpPerLevel = -7.5f;
    wolves->ExpFactor = 0.9f;
    wolves->Notes = "pack hunters";
    EXPECT_EQ(Show([&] {
                  User::ClickLine(dialog().lb_families, 0);
                  EXPECT_EQ(dialog().e_familyname->Text(), "Wolves");
                  EXPECT_EQ(dialog().le_ar->Text(), "1.23");
                  // e_ar shows the per-level value, which this test leaves unset.
                  EXPECT_EQ(dialog().e_ar->Text(), "2.00");
                  EXPECT_EQ(dialog().e_hp->Text(), "-7.50");
                  EXPECT_EQ(dialog().le_exp->Text(), "0.90");
                  EXPECT_EQ(dialog().e_designnotes->Text(), "pack hunters");
                  EXPECT_EQ(dialog().l_designnotes->Caption(), "pack hunters");
                  User::Click(dialog().btn_ok);
              }),
              mrOk);
    EXPECT_EQ(dialog().CurrentFamily, wolves);
    // The field still holds 1.234, not the rounded "1.23" the edit shows.
    EXPECT_EQ(wolves->BaseValues[0], 1.234f);  // showing wrote nothing back
    EXPECT_EQ(wolves->ExpFactor, 0.9f);

    // The choice and the edits stay; OK without a click hands it back again.
    EXPECT_EQ(Show([&] {
                  EXPECT_EQ(dialog().e_familyname->Text(), "Wolves");
                  // Seven backspaces remove "hunters" from "pack hunters", leaving "pack ", so
                  // typing "loners" gives "pack loners". Cancel keeps the result.
                  User::Backspace(dialog().e_designnotes, 7);
                  User::Type(dialog().e_designnotes, "loners");
                  User::Click(dialog().btn_cancel);
              }),
              mrCancel);
    EXPECT_STREQ(wolves->Notes.GetBuffer(), "pack loners");
    EXPECT_EQ(Show([&] { User::Click(dialog().btn_ok); }), mrOk);
    EXPECT_EQ(dialog().CurrentFamily, wolves);
}

TEST_F(FamilyBalance, EveryValueEditStoresTheLeadingNumberIntoItsField)
{
    CMonsterFamily* family = AddFamily(bundle, "Curve");
    struct Row {
        TEdit* edit;
        float* field;
    };
    Show([&] {
        User::ClickLine(dialog().lb_families, 0);
        TMonsterBalanceForm& d = dialog();
        // 25 edits, each paired with the field it writes. Pasting "n.5" into edit n stores n +
        // 0.5, from 1.5 up to 25.5.
        const Row rows[] = {
            {d.le_ar, &family->BaseValues[0]},    {d.e_ar, &family->PerLevelValues[0]},
            {d.le_cr, &family->BaseValues[1]},    {d.e_cr, &family->PerLevelValues[1]},
            {d.le_mindmg, &family->BaseValues[2]}, {d.e_mindmg, &family->PerLevelValues[2]},
            {d.le_maxdmg, &family->BaseValues[3]}, {d.e_maxdmg, &family->PerLevelValues[3]},
            {d.le_ac, &family->BaseValues[4]},    {d.e_ac, &family->PerLevelValues[4]},
            {d.le_rw, &family->BaseValues[5]},    {d.e_rw, &family->PerLevelValues[5]},
            {d.le_rr, &family->BaseValues[6]},    {d.e_rr, &family->PerLevelValues[6]},
            {d.le_rg, &family->BaseValues[7]},    {d.e_rg, &family->PerLevelValues[7]},
            {d.le_rb, &family->BaseValues[8]},    {d.e_rb, &family->PerLevelValues[8]},
            {d.le_ry, &family->BaseValues[9]},    {d.e_ry, &family->PerLevelValues[9]},
            {d.le_dr, &family->BaseValues[10]},   {d.e_dr, &family->PerLevelValues[10]},
            {d.le_hp, &family->HpBase},           {d.e_hp, &family->HpPerLevel},
            {d.le_exp, &family->ExpFactor},
        };
        float value = 1.0f;
        for (const Row& row : rows) {
            User::Paste(row.edit, IntToStr(static_cast<int>(value)) + ".5");
            EXPECT_EQ(*row.field, value + 0.5f) << row.edit->Text();
            value += 1.0f;
        }
        const struct {
            const char* text;
            float stored;
        } texts[] = {
            {"1.5x", 1.5f}, {"abc", 0.0f}, {"1,5", 1.0f}, {" -2e1", -20.0f}, {"nan", 0.0f}, {"0x10", 0.0f},
            {"1e39", std::numeric_limits<float>::infinity()},
        };
        for (const auto& t : texts) {
            User::Paste(d.le_exp, t.text);
            EXPECT_EQ(family->ExpFactor, t.stored) << t.text;
        }
        User::Click(d.btn_ok);
    });
}

TEST_F(FamilyBalance, RenameCutsTheNameAndRewritesOnlyTheSelectedLine)
{
    CMonsterFamily* family = AddFamily(bundle, "Bats");
    AddFamily(bundle, "Crows");
    Show([&] {
        User::ClickLine(dialog().lb_families, 0);
        User::Paste(dialog().e_familyname, std::string(40, 'x'));
        // A 40-character name is cut to 31 characters, and only the selected line is rewritten.
        EXPECT_EQ(std::string(family->Name), std::string(31, 'x'));
        EXPECT_EQ(Lines(dialog().lb_families), (Lines_t{"0: " + std::string(31, 'x'), "1: Crows"}));
        User::Paste(dialog().e_familyname, "crows");  // a duplicate name is accepted
        EXPECT_STREQ(family->Name, "crows");
        User::Click(dialog().btn_ok);
    });
    // Renaming with no line selected (a new show) changes no line until the
    // next refresh.
    Show([&] {
        // Byte order puts "Crows" before "crows". The family from before is still current, but no
        // line is selected.
        EXPECT_EQ(Lines(dialog().lb_families), (Lines_t{"0: Crows", "1: crows"}));
        User::Paste(dialog().e_familyname, "Zebras");
        EXPECT_STREQ(family->Name, "Zebras");
        // The family is renamed, but no line changes, because no line is selected.
        EXPECT_EQ(Lines(dialog().lb_families), (Lines_t{"0: Crows", "1: crows"}));
        User::Click(dialog().btn_cancel);
    });
}

TEST_F(FamilyBalance, AddNewAddsOneUnnamedFamilyAtATimeAndChoosesNone)
{
    Show([&] {
        User::Click(dialog().btn_addnew);
        User::Click(dialog().btn_addnew);  // a second empty name is refused
        // The second click adds nothing, because an unnamed family already exists. An add never
        // makes the new family the current one.
        EXPECT_EQ(Lines(dialog().lb_families), Lines_t{"0: "});
        EXPECT_EQ(dialog().CurrentFamily, nullptr);
        User::ClickLine(dialog().lb_families, 0);
        User::Type(dialog().e_familyname, "Ants");
        // With the first family renamed to Ants, an empty name is free again, and Ants stays
        // current.
        User::Click(dialog().btn_addnew);
        EXPECT_EQ(Lines(dialog().lb_families), (Lines_t{"0: ", "1: Ants"}));
        EXPECT_STREQ(dialog().CurrentFamily->Name, "Ants");
        User::Click(dialog().btn_cancel);
    });
    EXPECT_EQ(bundle.GetFamilyCount(), 2);
}

TEST_F(FamilyBalance, ClickOnNoLineShowsTheDefaultFamilyAndEditsNothing)
{
    CMonsterFamily* family = AddFamily(bundle, "Ogres");
    family->BaseValues[0] = 99.0f;
    const CMonsterFamily defaults;
    EXPECT_EQ(Show([&] {
                  User::ClickLine(dialog().lb_families, 0);
                  // The refresh after the add leaves no line selected, so the next click lands on
                  // no line.
                  User::Click(dialog().btn_addnew);  // refreshes: no line selected
                  User::ClickEmpty(dialog().lb_families);
                  EXPECT_EQ(dialog().CurrentFamily, nullptr);
                  EXPECT_EQ(dialog().e_familyname->Text(), "");
                  EXPECT_EQ(dialog().le_ar->Text(), FormatFixed2(defaults.BaseValues[0]));
                  // Each edit shows a default-constructed family's value, HpBase included.
                  EXPECT_EQ(dialog().le_hp->Text(), "-10.00");
                  User::Paste(dialog().le_ar, "5");
                  User::Paste(dialog().e_familyname, "Renamed");
                  User::Click(dialog().btn_ok);
              }),
              mrOk);
    EXPECT_EQ(dialog().CurrentFamily, nullptr);
    EXPECT_EQ(family->BaseValues[0], 99.0f);
    // The edits changed nothing: Ogres keeps 99, and the only unnamed family is the one the add
    // created.
    EXPECT_EQ(FamilyNames(bundle), (Lines_t{"", "Ogres"}));
}

TEST_F(FamilyBalance, DeleteRemovesTheChosenFamilyNotAnotherOfTheSameName)
{
    AddFamily(bundle, "Wolves");
    CMonsterFamily* second = AddFamily(bundle, "Xenos");
    Show([&] {
        User::ClickLine(dialog().lb_families, 1);
        User::Paste(dialog().e_familyname, "WOLVES");  // first in the list now
        User::Click(dialog().btn_ok);
    });
    ASSERT_EQ(dialog().CurrentFamily, second);
    // Delete right after the show removes the family chosen before.
    Show([&] {
        EXPECT_EQ(Lines(dialog().lb_families), (Lines_t{"0: WOLVES", "1: Wolves"}));
        // Deletes the current family by pointer, not the family on a given line or with a given
        // name.
        User::Click(dialog().Button1);
        EXPECT_EQ(Lines(dialog().lb_families), Lines_t{"0: Wolves"});
        EXPECT_EQ(dialog().CurrentFamily, nullptr);
        User::Click(dialog().Button1);  // nothing chosen: nothing deleted
        User::Click(dialog().btn_ok);
    });
    EXPECT_EQ(FamilyNames(bundle), Lines_t{"Wolves"});
    EXPECT_EQ(dialog().CurrentFamily, nullptr);
}

TEST_F(FamilyBalance, WithoutABundleNothingHappens)
{
    // Without a bundle, adding, clicking and deleting all do nothing, and the list stays empty.
    dialog().MonsterBundle = nullptr;
    script.ExpectModal(MonsterBalanceForm, [&] {
        User::Click(dialog().btn_addnew);
        User::ClickEmpty(dialog().lb_families);
        User::Click(dialog().Button1);
        EXPECT_TRUE(Lines(dialog().lb_families).empty());
        User::CloseBox(MonsterBalanceForm);
    });
    EXPECT_EQ(dialog().ShowModal(), mrCancel);
    // The name edit still holds its initial text, so no family was ever shown.
    EXPECT_EQ(dialog().e_familyname->Text(), "e_familyname");
}

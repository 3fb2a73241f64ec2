/*
 * Tests the main form's buttons that add and remove primary items, secondary items and spells on
 * the current monster, and the button that sets its attack effect. The fixture opens a bundle
 * holding only "Rat", and writes an item bundle and an effect bundle to the temporary dir.
 * ChooseItem and ChooseEffect queue what the user does in MonsterDlg or EffectListDlg. They queue
 * a file answer only while that dialog has no bundle, because each dialog keeps its bundle across
 * shows. Each list box line shows the element's share of the list as a percentage.
 */
#include "FaunwrightFixture.h"

#include "support/EffectImages.h"
#include "support/ItemImages.h"

#include <gtest/gtest.h>

using namespace Windowing;
using Windowing::Testing::User;
using FaunwrightTesting::BundleFile;
using FaunwrightTesting::Lines;
using FaunwrightTesting::Monster;
using Lines_t = std::vector<std::string>;

namespace {

// 31 characters are accepted as a name, and 32 are rejected by the add tests.
const std::string LongestName(31, 'n');

// Layout: bundle version 3, count 2, item records written with version 10, then two zero int32
// values.
std::string ItemBundle()
{
    TestSupport::ByteBuilder b;
    b.i32(3).i32(2);
    for (const std::string& name : {std::string("Lantern"), LongestName}) {
        ItemImages::StoredItem item;
        item.name = name;
        ItemImages::AppendItem(b, 10, item);
    }
    return b.i32(0).i32(0).bytes();
}

// Layout: bundle version 1, then the count, then effect records written with version 12. Nothing
// follows the records.
std::string EffectBundle(const std::vector<std::string>& names)
{
    TestSupport::ByteBuilder b;
    b.i32(1).i32(static_cast<std::int32_t>(names.size()));
    for (const std::string& name : names)
        EffectImages::AppendEffect(b, 12, {.name = name});
    return b.bytes();
}

// "Rat" holds the items rusty_sword and bone, the spells fireball, heal and
// haste, and the attack effect poison.
class LootLists : public FaunwrightTest {
protected:
    void SetUp() override
    {
        FaunwrightTest::SetUp();
        OpenBundle("rat.ymb", BundleFile({Monster("Rat")}));
        items = dir.Write("items.yib", ItemBundle());
        effects = dir.Write("effects.yeb", EffectBundle({"Blink", "Frost"}));
    }

    // Chooses line `line` of the item chooser (-1: none) and closes it with OK
    // or Cancel.
    void ChooseItem(TButton* button, int line, bool ok = true)
    {
        script.ExpectModal(MonsterDlg, [=] {
            if (line >= 0)
                User::ClickLine(MonsterDlg->lb_items, line);
            User::Click(ok ? MonsterDlg->OKBtn : MonsterDlg->CancelBtn);
        });
        // The file answer is queued only while the chooser still lacks a bundle, since a loaded
        // one is reused on later shows.
        if (!MonsterDlg->ItemBundle)
            script.ExpectFile(MonsterDlg->od_openitems, items);
        User::Click(button);
    }

    void ChooseEffect(TButton* button, int line, bool ok = true)
    {
        script.ExpectModal(EffectListDlg, [=] {
            if (line >= 0)
                User::ClickLine(EffectListDlg->lb_effects, line);
            User::Click(ok ? EffectListDlg->OKBtn : EffectListDlg->CancelBtn);
        });
        if (!EffectListDlg->EffectBundle)
            script.ExpectFile(EffectListDlg->od_openeffects, effects);
        User::Click(button);
    }

    static std::vector<std::string> Names(const std::vector<Basic::CCharString>& list)
    {
        std::vector<std::string> names;
        for (const Basic::CCharString& name : list)
            names.push_back(name.GetBuffer());
        return names;
    }

    // This is valid only after ClickCreature has made "Rat" current.
    RpgSystem::CMonsterType& rat() { return *form().GetCurrentMonster(); }

    std::string items;
    std::string effects;
};

}  // namespace

TEST_F(LootLists, AddAppendsTheChosenNameAndShowsTheShares)
{
    ClickCreature("Rat");
    ChooseItem(form().btn_additem, 0);
    EXPECT_EQ(Names(rat().PrimaryItems), (Lines_t{"rusty_sword", "bone", "Lantern"}));
    // Three items give 100 / 3 = 33% each, and four spells give 25% each.
    EXPECT_EQ(Lines(form().lb_items), (Lines_t{"33% rusty_sword", "33% bone", "33% Lantern"}));

    ChooseItem(form().btn_secondaryadditem, 1);  // 31 characters
    // The same name can be added twice, and each copy becomes its own element.
    ChooseItem(form().btn_secondaryadditem, 1);  // the same name again
    EXPECT_EQ(Names(rat().SecondaryItems), (Lines_t{"gem", LongestName, LongestName}));
    EXPECT_EQ(Lines(form().lb_secondaryitems), (Lines_t{"33% gem", "33% " + LongestName, "33% " + LongestName}));

    Reach(form().btn_addspell);
    ChooseEffect(form().btn_addspell, 1);
    EXPECT_EQ(Names(rat().Spells), (Lines_t{"fireball", "heal", "haste", "Frost"}));
    EXPECT_EQ(Lines(form().lb_spells)[3], "25% Frost");
}

TEST_F(LootLists, NothingIsAddedWithoutOkOrAFittingName)
{
    ClickCreature("Rat");
    ChooseItem(form().btn_additem, 0, false);  // Cancel
    script.ExpectModal(MonsterDlg, [] {
        // SelectedItem is set past the 31-character limit and the dialog closed with OK, so
        // nothing is added.
        MonsterDlg->SelectedItem = std::string(32, 'x');  // longer than any name field holds
        MonsterDlg->SetModalResult(mrOk);
    });
    User::Click(form().btn_additem);
    Reach(form().btn_addspell);
    // OK on a chooser where no line was ever clicked returns an empty name, which is not added.
    ChooseEffect(form().btn_addspell, -1);  // OK with no line ever clicked: ""
    EXPECT_EQ(Names(rat().PrimaryItems), (Lines_t{"rusty_sword", "bone"}));
    EXPECT_EQ(Names(rat().Spells), (Lines_t{"fireball", "heal", "haste"}));
}

TEST_F(LootLists, RemoveErasesTheSelectedElement)
{
    ClickCreature("Rat");
    // Remove with no line selected changes nothing.
    User::Click(form().btn_removeitem);  // no line selected
    EXPECT_EQ(Names(rat().PrimaryItems), (Lines_t{"rusty_sword", "bone"}));
    User::ClickLine(form().lb_items, 0);
    User::Click(form().btn_removeitem);
    EXPECT_EQ(Names(rat().PrimaryItems), Lines_t{"bone"});
    EXPECT_EQ(Lines(form().lb_items), Lines_t{"100% bone"});
    User::ClickLine(form().lb_items, 0);
    User::Click(form().btn_removeitem);
    EXPECT_TRUE(Lines(form().lb_items).empty());

    User::ClickLine(form().lb_secondaryitems, 0);
    User::Click(form().btn_secondaryremoveitem);
    EXPECT_TRUE(rat().SecondaryItems.empty());

    Reach(form().lb_spells);
    // Spells are removed from index 2 down to 0, so the line clicked always exists.
    for (int i = 0; i < 3; ++i) {
        User::ClickLine(form().lb_spells, 2 - i);
        User::Click(form().btn_removespell);
    }
    EXPECT_TRUE(rat().Spells.empty());
    EXPECT_TRUE(Lines(form().lb_spells).empty());
}

TEST_F(LootLists, WithoutACurrentMonsterOnlyTheAttackEffectEditChanges)
{
    ClickCreature("Rat");
    User::ClickLine(form().lb_items, 0);
    // Opening another bundle leaves no current monster. The item list keeps its old lines, and the
    // add and remove buttons do nothing.
    OpenBundle("other.ymb", BundleFile({Monster("Bat")}));  // no current monster now
    User::Click(form().btn_additem);  // no chooser expected
    User::Click(form().btn_removeitem);
    EXPECT_EQ(Lines(form().lb_items), (Lines_t{"50% rusty_sword", "50% bone"}));

    Reach(form().btn_attackeffect);
    // The chooser still fills the edit, but Bat's stored attack effect stays "poison".
    ChooseEffect(form().btn_attackeffect, 0);
    EXPECT_EQ(form().e_attackeffect->Text(), "Blink");
    EXPECT_STREQ(form().GetMonsterBundle()->FindMonsterType("Bat")->AttackEffect.GetBuffer(), "poison");
}

TEST_F(LootLists, AttackEffectTakesTheLastChoiceButNeverAnEmptyOne)
{
    ClickCreature("Rat");
    Reach(form().btn_attackeffect);
    // OK with no line clicked keeps the current effect "poison".
    ChooseEffect(form().btn_attackeffect, -1);  // no choice yet
    EXPECT_EQ(form().e_attackeffect->Text(), "poison");
    ChooseEffect(form().btn_attackeffect, 1);
    EXPECT_STREQ(rat().AttackEffect.GetBuffer(), "Frost");
    ChooseEffect(form().btn_attackeffect, -1, false);  // Cancel
    EXPECT_STREQ(rat().AttackEffect.GetBuffer(), "Frost");

    // The pasted text is replaced by the choice the dialog still holds from its earlier use,
    // "Frost".
    User::Paste(form().e_attackeffect, "poison");
    ChooseEffect(form().btn_attackeffect, -1);  // the choice of an earlier use
    EXPECT_STREQ(rat().AttackEffect.GetBuffer(), "Frost");

    // A reload forgets the choice made in the old bundle.
    const std::string other = dir.Write("other.yeb", EffectBundle({"Gust"}));
    // Reloading inside the dialog clears its held choice. OK then returns an empty name, so the
    // rat keeps "Frost".
    script.ExpectModal(EffectListDlg, [&] {
        script.ExpectFile(EffectListDlg->od_openeffects, other);
        User::Click(EffectListDlg->btn_reloadlist);
        User::Click(EffectListDlg->OKBtn);
    });
    User::Click(form().btn_attackeffect);
    EXPECT_STREQ(rat().AttackEffect.GetBuffer(), "Frost");
}

/*
 * Drives the new-monster dialog through a scripted user against a bundle that already holds one
 * type named "Goblin". The tests check which names OK accepts, that copying from a template keeps
 * its values under a new name and Id, that OK does nothing without a bundle, and the dialog's
 * fixed layout. Each test registers the expected modal dialog and message boxes on `script` before
 * ShowModal, because the script must answer them while the dialog is running.
 */
#include "FaunwrightFixture.h"

#include "rpgsystem/Names.h"

#include <gtest/gtest.h>

#include <string>

using namespace Windowing;
using namespace FaunwrightTesting;
using RpgSystem::CMonsterType;
using Windowing::Testing::User;

namespace {

// The exact text shown for a name that is empty or longer than 31 letters; both of those rows
// expect it.
const char* const LengthMessage = "The name must be at least 1 letter, and max 31 letters, long";

class NewMonster : public FaunwrightTest {
protected:
    void SetUp() override
    {
        FaunwrightTest::SetUp();
        // The type is added first and then named through the pointer the bundle keeps, so the
        // bundle's entry is the one the dialog compares names against.
        bundle.AddMonsterType(new CMonsterType);
        RpgSystem::CopyName(bundle.GetMonsterTypes()[0]->DataName, "Goblin");
    }

    // Shows the dialog, types `name`, presses OK, then Cancel if still open;
    // `refusal` is the message expected for OK.
    TModalResult Run(const std::string& name, const char* refusal)
    {
        // Both fields are set again on every row because the dialog object is shared; a null
        // template keeps an earlier copy test's template from being used.
        NewMonsterDlg->MonsterBundle = &bundle;
        NewMonsterDlg->TemplateMonster = nullptr;
        script.ExpectModal(NewMonsterDlg, [name] {
            User::Paste(NewMonsterDlg->le_itemdataname, name);
            User::Click(NewMonsterDlg->OKBtn);
            // A refused OK leaves the dialog open with mrNone, so Cancel closes it and ShowModal
            // returns mrCancel for refused rows.
            if (NewMonsterDlg->ModalResult() == mrNone)
                User::Click(NewMonsterDlg->CancelBtn);
        });
        // The refusal box appears during the OK click inside the modal, so it is expected
        // alongside the dialog.
        if (refusal)
            script.ExpectMessage(refusal, "Error", MB_ICONEXCLAMATION);
        return NewMonsterDlg->ShowModal();
    }

    // The dialog keeps this bundle's address, so the bundle must live as long as the fixture.
    RpgSystem::CMonsterTypeBundle bundle;
};

}  // namespace

TEST_F(NewMonster, NamesAreCheckedForLengthAndUniqueness)
{
    // "goblin" and "GOBLIN" are refused against "Goblin", so uniqueness ignores case; " " and "hob
    // goblin" pass, so only length and exact matches count.
    const struct {
        std::string name;
        const char* message;  // nullptr when accepted
    } rows[] = {
        {std::string(31, 'a'), nullptr},
        {std::string(32, 'b'), LengthMessage},
        {"", LengthMessage},
        {" ", nullptr},
        {"goblin", "The name must be unique"},
        {"GOBLIN", "The name must be unique"},
        {"hob goblin", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Counted per row because accepted rows grow the bundle, which later rows then see.
        const int before = bundle.GetMonsterTypeCount();
        const TModalResult result = Run(row.name, row.message);
        // Settles this row's expected dialog and message before the next row registers its own.
        script.Finish();
        if (row.message) {
            EXPECT_EQ(result, mrCancel);
            // This is null even after earlier accepted rows, so each showing resets NewMonster.
            EXPECT_EQ(NewMonsterDlg->NewMonster, nullptr);
            EXPECT_EQ(bundle.GetMonsterTypeCount(), before);
        } else {
            EXPECT_EQ(result, mrOk);
            ASSERT_NE(NewMonsterDlg->NewMonster, nullptr);
            EXPECT_EQ(NewMonsterDlg->NewMonster->DataName, row.name);
            // The accepted type is appended at the end, and the bundle holds the same object the
            // dialog reports.
            EXPECT_EQ(bundle.GetMonsterTypes().back(), NewMonsterDlg->NewMonster);
        }
    }
}

TEST_F(NewMonster, CopyTakesEveryValueOfTheTemplate)
{
    CMonsterType* goblin = bundle.GetMonsterTypes()[0];
    goblin->Level = 17;
    goblin->IdleChat.emplace_back("Hi");
    goblin->Spells.emplace_back("heal");
    const std::int32_t goblinId = goblin->Id;

    // The first OK keeps the template's own name "Goblin" and is refused; the chained message
    // expects that refusal before "Goblin2" is accepted.
    script.ExpectModal(NewMonsterDlg, [] {
        EXPECT_EQ(NewMonsterDlg->le_itemdataname->Text(), "Goblin");
        User::Click(NewMonsterDlg->OKBtn);  // the template's own name is taken
        User::Paste(NewMonsterDlg->le_itemdataname, "Goblin2");
        User::Click(NewMonsterDlg->OKBtn);
    }).ExpectMessage("The name must be unique", "Error", MB_ICONEXCLAMATION);
    NewMonsterDlg->MonsterBundle = &bundle;
    NewMonsterDlg->TemplateMonster = goblin;
    ASSERT_EQ(NewMonsterDlg->ShowModal(), mrOk);
    const CMonsterType* copy = NewMonsterDlg->NewMonster;
    EXPECT_STREQ(copy->DataName, "Goblin2");
    EXPECT_EQ(copy->Level, 17);
    ASSERT_EQ(copy->IdleChat.size(), 1u);
    EXPECT_STREQ(copy->Spells[0].GetBuffer(), "heal");
    // The copy gets a fresh Id, while the template keeps its name.
    EXPECT_NE(copy->Id, goblinId);
    EXPECT_STREQ(goblin->DataName, "Goblin");
}

// With no bundle, OK leaves ModalResult at mrNone; Escape then closes the dialog as Cancel.
TEST_F(NewMonster, WithoutABundleOkStaysOpen)
{
    NewMonsterDlg->MonsterBundle = nullptr;
    script.ExpectModal(NewMonsterDlg, [] {
        User::Paste(NewMonsterDlg->le_itemdataname, "x");
        User::Click(NewMonsterDlg->OKBtn);
        EXPECT_EQ(NewMonsterDlg->ModalResult(), mrNone);
        User::PressEscape(NewMonsterDlg);
    });
    EXPECT_EQ(NewMonsterDlg->ShowModal(), mrCancel);
}

TEST_F(NewMonster, LooksAsDesigned)
{
    // Fixed caption, a 313 by 108 client area, and Enter and Escape mapped to OK and Cancel.
    EXPECT_EQ(NewMonsterDlg->Caption(), "New Monster");
    EXPECT_EQ(NewMonsterDlg->ClientWidth(), 313);
    EXPECT_EQ(NewMonsterDlg->ClientHeight(), 108);
    EXPECT_EQ(NewMonsterDlg->le_itemdataname->LabelCaption(), "Item Dataname");
    EXPECT_EQ(NewMonsterDlg->DefaultButton(), NewMonsterDlg->OKBtn);
    EXPECT_EQ(NewMonsterDlg->CancelButton(), NewMonsterDlg->CancelBtn);
}

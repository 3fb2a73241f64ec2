/*
 * Checks that three dialogs have a fixed caption, border style and client size, that the balance
 * form has its caption and a sizeable border, and that two word-wrapping labels keep their width
 * and height.
 */
#include "DialogsFixture.h"

#include <gtest/gtest.h>

using namespace Windowing;

TEST_F(FaunwrightDialogs, HaveTheirCaptionsBordersAndSizes)
{
    struct Look {
        TForm* form;
        const char* caption;
        TFormBorderStyle border;
        int clientWidth;
        int clientHeight;
    };
    const Look looks[] = {
        {HTLMDialog, "Output HTML Overview", bsDialog, 210, 199},
        {MonsterDlg, "Choose Item", bsDialog, 309, 395},
        {EffectListDlg, "Choose Effect", bsDialog, 183, 502},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.caption);
        EXPECT_EQ(look.form->Caption(), look.caption);
        EXPECT_EQ(look.form->BorderStyle(), look.border);
        EXPECT_EQ(look.form->ClientWidth(), look.clientWidth);
        EXPECT_EQ(look.form->ClientHeight(), look.clientHeight);
    }
    // This form is sizeable, so only its caption and border are compared, not its size.
    EXPECT_EQ(MonsterBalanceForm->Caption(), "Monster Balance Families");
    EXPECT_EQ(MonsterBalanceForm->BorderStyle(), bsSizeable);
}

// Word-wrapping labels keep the size they were placed with.
TEST_F(FaunwrightDialogs, WrappingLabelsKeepTheirBounds)
{
    EXPECT_EQ(HTLMDialog->Label1->Width(), 177);
    EXPECT_EQ(HTLMDialog->Label1->Height(), 52);
    EXPECT_EQ(MonsterBalanceForm->l_designnotes->Width(), 137);
    EXPECT_EQ(MonsterBalanceForm->l_designnotes->Height(), 373);
}

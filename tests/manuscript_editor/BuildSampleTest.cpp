// The sample manuscript built in the editor from Create New, by a person's
// actions only, saves to exactly the committed sample's bytes.
#include "PagesFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace Windowing;
using Windowing::Testing::User;

namespace {

// Builds the ferryman sample by clicks and typing only. Every Rewire here adds a node under the
// next free id, so each step clicks ids made by the steps before it.
class BuildSampleTest : public PagesTest {
protected:
    // Clicks the tree item that shows the node with this id.
    void ClickId(int id)
    {
        // Items end in " <id>", as the tree's captions show; for example, node 12 ends in " <12>".
        // The first match wins.
        const std::string suffix = " <" + std::to_string(id) + ">";
        const TTreeNodes& items = form().tv_manuscript->Items();
        for (int i = 0; i < items.Count(); ++i) {
            const std::string text = items.Item(i)->Text();
            if (text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0) {
                User::ClickNode(form().tv_manuscript, items.Item(i));
                return;
            }
        }
        // ADD_FAILURE lets the build carry on, so the final byte comparison still runs and
        // reports.
        ADD_FAILURE() << "no item shows node " << id;
    }

    void SetNpcText(const std::string& text)
    {
        // The dialog's actions are queued before the click, because the click opens the modal
        // dialog and runs it to its end.
        script.ExpectModal(TextEditDlg, [&text] {
            User::Paste(TextEditDlg->e_text, text);
            User::Click(TextEditDlg->OKBtn);
        });
        User::Click(form().btn_chatoptionssetnpctext);
    }

    void SetTest(int kind, const std::string& main, const std::string& text)
    {
        User::Pick(form().cmb_testnodetype, kind);
        User::Paste(form().le_testmainparam, main);
        User::Paste(form().le_teststringparam, text);
    }

    void BuildRoot()
    {
        CreateNew(&TNodeTypeDlg::btn_chatnode);
        // Create New with a chat node makes the root with id 0; the three Rewire calls below add
        // ids 1 to 3 at answers 0 to 2.
        User::Type(form().e_scriptname, "ferryman_aldo");
        User::Paste(form().e_shopname, "ferry_supplies");
        User::Paste(form().e_portrait, "17");
        ClickId(0);
        SetNpcText("Welcome aboard the \xA7" "2Grey Ferry\xA7" "0!\xA7nWhere to, traveller?\xA7tFares are fair.");
        User::Type(form().e_chatanswer0, "I want to buy supplies.");
        User::Type(form().e_chatanswer1, "Can you mend my gear?");
        User::Type(form().e_chatanswer2, "Keep my things for me.");
        User::Type(form().e_chatanswer3, "Take me across the river.");
        User::Type(form().e_chatanswer4, "Any work for me?");
        User::Type(form().e_chatanswer5, "Walk me to the mill.");
        Rewire(form().btn_setchatnode0, &TNodeTypeDlg::btn_tradenode);
        Rewire(form().btn_setchatnode1, &TNodeTypeDlg::btn_craftnode);
        Rewire(form().btn_setchatnode2, &TNodeTypeDlg::btn_itemstoragenode);
    }

    void BuildCrossing()
    {
        // Ids made here: coins test 4, take coins 5, teleport 6, set spawn 7, send message 8, then
        // the false-branch chat box 9 and jump 10, whose target 0 leads back to the root.
        ClickId(0);
        Rewire(form().btn_setchatnode3, &TNodeTypeDlg::btn_testattrnode);
        ClickId(4);
        // Kind 4 is the coins test in the tree's captions, with 50 as its main parameter, the same
        // 50 that node 5 takes.
        SetTest(4, "50", "");
        Rewire(form().btn_testattrtruenode, &TNodeTypeDlg::btn_takecoinsnode);
        ClickId(5);
        User::Paste(form().e_takecoinsamount, "50");
        Rewire(form().btn_takecoinsnode, &TNodeTypeDlg::btn_teleport);
        ClickId(6);
        User::Paste(form().e_teleportx, "1200");
        User::Paste(form().e_teleporty, "340");
        Rewire(form().btn_setteleportnode, &TNodeTypeDlg::btn_setspawn);
        ClickId(7);
        Rewire(form().btn_setspawnpointnode, &TNodeTypeDlg::btn_sendmessage);
        ClickId(8);
        User::Type(form().e_sendmessage, "The ferry lands on the far bank.");
        // Node 4's false branch is filled only after its true chain ends at 8, which is why the
        // chat box gets id 9.
        ClickId(4);
        Rewire(form().btn_testattrfalsenode, &TNodeTypeDlg::btn_chatnode);
        ClickId(9);
        SetNpcText("No coins, no crossing. The river is cold this time of year.");
        User::Type(form().e_chatanswer0, "Let me think again.");
        Rewire(form().btn_setchatnode0, &TNodeTypeDlg::btn_jumpnode);
        ClickId(10);
        User::Paste(form().le_jumpnodetarget, "0");
    }

    void BuildLostOar()
    {
        // Ids made here: quest test 11, set quest 12, activate objective 13 and give item 14 on
        // the true branch; then item test 15, take item 16, give exp 17, give coins 18 and set
        // quest 19.
        ClickId(0);
        Rewire(form().btn_setchatnode4, &TNodeTypeDlg::btn_testattrnode);
        ClickId(11);
        // Kind 1 tests the quest named in the text; kind 3 at node 15 tests the item old_oar.
        SetTest(1, "0", "lost_oar");
        Rewire(form().btn_testattrtruenode, &TNodeTypeDlg::btn_setquestnode);
        ClickId(12);
        User::Type(form().e_setquestname, "lost_oar");
        Rewire(form().btn_setquestnode, &TNodeTypeDlg::btn_actobj);
        ClickId(13);
        User::Type(form().le_actobjquestname, "lost_oar");
        User::Paste(form().le_actobjnum, "1");
        Rewire(form().btn_actobjfollowup, &TNodeTypeDlg::btn_giveitemnode);
        ClickId(14);
        User::Type(form().e_giveitemname, "rusty_hook");
        // Node 11 is revisited after its true branch ends at 14, so the item test gets id 15.
        ClickId(11);
        Rewire(form().btn_testattrfalsenode, &TNodeTypeDlg::btn_testattrnode);
        ClickId(15);
        SetTest(3, "0", "old_oar");
        Rewire(form().btn_testattrtruenode, &TNodeTypeDlg::btn_takeitemnode);
        ClickId(16);
        User::Type(form().e_takeitemname, "old_oar");
        Rewire(form().btn_takeitemnode, &TNodeTypeDlg::btn_giveexpnode);
        ClickId(17);
        User::Paste(form().e_giveexpamount, "250");
        Rewire(form().btn_giveexpnode, &TNodeTypeDlg::btn_givecoinsnode);
        ClickId(18);
        User::Paste(form().e_givecoinsamount, "40");
        User::Click(form().rb_menitcurrency);
        Rewire(form().btn_givecoinsnode, &TNodeTypeDlg::btn_setquestnode);
        ClickId(19);
        User::Type(form().e_setquestname, "lost_oar");
        User::Click(form().rb_setquestfinished);
    }

    void BuildToTheMill()
    {
        // Escort 20 at answer 5, with give exp 21 on success and jump 22 on failure.
        ClickId(0);
        Rewire(form().btn_setchatnode5, &TNodeTypeDlg::btn_escortnode);
        ClickId(20);
        User::Paste(form().le_escortleft, "100");
        User::Paste(form().le_escorttop, "200");
        User::Paste(form().le_escortright, "180");
        User::Paste(form().le_escortbottom, "260");
        User::Paste(form().le_escorttimeout, "600");
        Rewire(form().btn_escorttrue, &TNodeTypeDlg::btn_giveexpnode);
        ClickId(21);
        User::Paste(form().e_giveexpamount, "100");
        ClickId(20);
        Rewire(form().btn_escortfalse, &TNodeTypeDlg::btn_jumpnode);
        ClickId(22);
        // Target 9 is the "No coins" chat box from BuildCrossing, so that step must run first.
        User::Paste(form().le_jumpnodetarget, "9");
    }
};

}  // namespace

TEST_F(BuildSampleTest, BuildsTheSampleByHand)
{
    // The four steps run in this order because each one relies on ids made by the ones before; the
    // saved bytes must then match the sample exactly.
    BuildRoot();
    BuildCrossing();
    BuildLostOar();
    BuildToTheMill();
    EXPECT_EQ(Saved(), TestSupport::ReadAll(YS_SAMPLES_DIR "/ferryman.npc"));
}

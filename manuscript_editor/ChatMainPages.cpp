// The controls of the "Current Node" pages, their fill and their handlers.
#include "manuscript_editor/ChatMain.h"

#include "manuscript_editor/SelectNodeUnit.h"
#include "manuscript_editor/TEDlgUnit.h"
#include "rpgsystem/Names.h"
#include "rpgsystem/chat/ActivateObjectiveNode.h"
#include "rpgsystem/chat/ChatBoxNode.h"
#include "rpgsystem/chat/CraftNode.h"
#include "rpgsystem/chat/EscortNode.h"
#include "rpgsystem/chat/GiveCoinsNode.h"
#include "rpgsystem/chat/GiveExpNode.h"
#include "rpgsystem/chat/GiveItemNode.h"
#include "rpgsystem/chat/JumpNode.h"
#include "rpgsystem/chat/SendMessageNode.h"
#include "rpgsystem/chat/SetQuestStateNode.h"
#include "rpgsystem/chat/SetSpawnNode.h"
#include "rpgsystem/chat/StorageNode.h"
#include "rpgsystem/chat/TakeCoinsNode.h"
#include "rpgsystem/chat/TakeItemNode.h"
#include "rpgsystem/chat/TeleportNode.h"
#include "rpgsystem/chat/TestNode.h"
#include "rpgsystem/chat/TradeNode.h"
#include "windowing/FormBuilding.h"

#include <cstring>
#include <initializer_list>
#include <string>

using namespace Windowing;
using namespace RpgSystem;

namespace {

// Ties a node kind to the tab sheet that shows it, through a member pointer to the form.
struct SNodePage {
    int Type;
    TTabSheet* TForm1::*Sheet;
};

// Searched by ShowCurrentNode; a kind not listed here keeps the current page. A new page kind
// needs a row here and one in Sheets.
const SNodePage NodePages[] = {
    {CChatBoxNode::TypeId, &TForm1::tb_chatoptions},
    {CTestNode::TypeId, &TForm1::ts_testnode},
    {CTradeNode::TypeId, &TForm1::ts_trade},
    {CGiveExpNode::TypeId, &TForm1::ts_giveexp},
    {CGiveCoinsNode::TypeId, &TForm1::ts_givecoins},
    {CGiveItemNode::TypeId, &TForm1::ts_giveitem},
    {CTakeCoinsNode::TypeId, &TForm1::ts_takecoins},
    {CTakeItemNode::TypeId, &TForm1::ts_takeitem},
    {CSetQuestStateNode::TypeId, &TForm1::ts_setqueststate},
    {CTeleportNode::TypeId, &TForm1::ts_teleport},
    {CSetSpawnNode::TypeId, &TForm1::ts_setspawnpoint},
    {CSendMessageNode::TypeId, &TForm1::ts_sendmessage},
    {CJumpNode::TypeId, &TForm1::ts_jumpnode},
    {CEscortNode::TypeId, &TForm1::ts_escortnode},
    {CActivateObjectiveNode::TypeId, &TForm1::ts_activateobjective},
    {CCraftNode::TypeId, &TForm1::ts_craft},
    {CStorageNode::TypeId, &TForm1::ts_itemstorage},
};

// One follow-up link of a node: an answer of a chat box, a branch of a
// two-way node, or an action's next node.
enum class ELink { Answer, True, False, Next };

// Answer is read only for ELink::Answer; rows of the other kinds leave it at 0.
struct SLink {
    ELink Kind;
    int Answer = 0;
};

// The node must be of a kind that has the link.
AChatNode* GetLink(AChatNode& node, SLink link)
{
    switch (link.Kind) {
    case ELink::Answer: return static_cast<CChatBoxNode&>(node).GetChild(link.Answer);
    case ELink::True: return static_cast<ABooleanNode&>(node).GetTrueNode();
    case ELink::False: return static_cast<ABooleanNode&>(node).GetFalseNode();
    case ELink::Next: return static_cast<AActionNode&>(node).GetNextNode();
    }
    // Reached only for a Kind outside the four values.
    return nullptr;
}

// Uses the same unchecked casts as GetLink. freeOld goes to the node's setter unchanged, and the
// setter decides whether the link takes followUp.
void SetLink(AChatNode& node, SLink link, AChatNode* followUp, bool freeOld)
{
    switch (link.Kind) {
    case ELink::Answer: static_cast<CChatBoxNode&>(node).SetChild(link.Answer, followUp, freeOld); break;
    case ELink::True: static_cast<ABooleanNode&>(node).SetTrueNode(followUp, freeOld); break;
    case ELink::False: static_cast<ABooleanNode&>(node).SetFalseNode(followUp, freeOld); break;
    case ELink::Next: static_cast<AActionNode&>(node).SetNextNode(followUp, freeOld); break;
    }
}

// A button that rewires one link of the node shown on its page, and the
// label beside it that shows the linked node.
struct SFollowUpButton {
    // Each row is used three ways: BindNodePageHandlers binds the button to its handler,
    // ShowFollowUpCaptions fills the label for nodes of PageType, and RewireFollowUp finds the
    // link by comparing button pointers.
    TButton* TForm1::*Button;
    void (TForm1::*Handler)(TObject*);
    int PageType;
    SLink Link;
    TLabel* TForm1::*Label;
};

// Chat rows use answers 0 to 5, the test and escort rows use the True and False links, and each
// action page has one Next row. PageType must be a kind that has the row's link, since the casts
// in GetLink and SetLink depend on it.
const SFollowUpButton FollowUpButtons[] = {
    {&TForm1::btn_setchatnode0, &TForm1::btn_setchatnode0Click, CChatBoxNode::TypeId, {ELink::Answer, 0},
     &TForm1::l_chatnode0},
    {&TForm1::btn_setchatnode1, &TForm1::btn_setchatnode1Click, CChatBoxNode::TypeId, {ELink::Answer, 1},
     &TForm1::l_chatnode1},
    {&TForm1::btn_setchatnode2, &TForm1::btn_setchatnode2Click, CChatBoxNode::TypeId, {ELink::Answer, 2},
     &TForm1::l_chatnode2},
    {&TForm1::btn_setchatnode3, &TForm1::btn_setchatnode3Click, CChatBoxNode::TypeId, {ELink::Answer, 3},
     &TForm1::l_chatnode3},
    {&TForm1::btn_setchatnode4, &TForm1::btn_setchatnode4Click, CChatBoxNode::TypeId, {ELink::Answer, 4},
     &TForm1::l_chatnode4},
    {&TForm1::btn_setchatnode5, &TForm1::btn_setchatnode5Click, CChatBoxNode::TypeId, {ELink::Answer, 5},
     &TForm1::l_chatnode5},
    {&TForm1::btn_testattrtruenode, &TForm1::btn_testattrtruenodeClick, CTestNode::TypeId, {ELink::True},
     &TForm1::l_testattrtruenode},
    {&TForm1::btn_testattrfalsenode, &TForm1::btn_testattrfalsenodeClick, CTestNode::TypeId, {ELink::False},
     &TForm1::l_testattrfalsenode},
    {&TForm1::btn_escorttrue, &TForm1::btn_escorttrueClick, CEscortNode::TypeId, {ELink::True},
     &TForm1::l_escorttrue},
    {&TForm1::btn_escortfalse, &TForm1::btn_escortfalseClick, CEscortNode::TypeId, {ELink::False},
     &TForm1::l_escortfalse},
    {&TForm1::btn_giveexpnode, &TForm1::btn_giveexpnodeClick, CGiveExpNode::TypeId, {ELink::Next},
     &TForm1::l_giveexpnode},
    {&TForm1::btn_givecoinsnode, &TForm1::btn_givecoinsnodeClick, CGiveCoinsNode::TypeId, {ELink::Next},
     &TForm1::l_givecoinsnode},
    {&TForm1::btn_giveitemnode, &TForm1::btn_giveitemnodeClick, CGiveItemNode::TypeId, {ELink::Next},
     &TForm1::l_giveitemnode},
    {&TForm1::btn_takecoinsnode, &TForm1::btn_takecoinsnodeClick, CTakeCoinsNode::TypeId, {ELink::Next},
     &TForm1::l_takecoinsnode},
    {&TForm1::btn_takeitemnode, &TForm1::btn_takeitemnodeClick, CTakeItemNode::TypeId, {ELink::Next},
     &TForm1::l_takeitemnode},
    {&TForm1::btn_setquestnode, &TForm1::btn_setquestnodeClick, CSetQuestStateNode::TypeId, {ELink::Next},
     &TForm1::l_setquestnode},
    {&TForm1::btn_setteleportnode, &TForm1::btn_setteleportnodeClick, CTeleportNode::TypeId, {ELink::Next},
     &TForm1::l_teleportnode},
    {&TForm1::btn_setspawnpointnode, &TForm1::btn_setspawnpointnodeClick, CSetSpawnNode::TypeId, {ELink::Next},
     &TForm1::l_spawnpointnode},
    {&TForm1::btn_setsendmessagenode, &TForm1::btn_setsendmessagenodeClick, CSendMessageNode::TypeId,
     {ELink::Next}, &TForm1::l_sendmessagenode},
    {&TForm1::btn_actobjfollowup, &TForm1::btn_actobjfollowupClick, CActivateObjectiveNode::TypeId, {ELink::Next},
     &TForm1::l_actobjfollowup},
};

// Caption of most follow-up buttons; the escort and objective pages use their own.
const char* const FollowUpCaption = "Set Follow-up Node";

// Shown by btn_testmainhelpClick, one line per entry.
const char* const TestMainHelp[] = {
    "The main parameter is:",
    "- Testtype for attribute tests (0 to 11, where",
    "0 is min level, 1 is deity, 2 is gender, 3 is color, 4 is classflag,",
    "5 is skill id, 6 is locked skill id, 7 is min str, 8 is min con,",
    "9 is min agi, 10 is min int, 11 is min fth",
    "- Requested State for quest tests (0, 1, 2 and 3, where",
    "0 is disabled, 1 is in progress, 2 is completed and 3 is finished)",
    "- Objective Number for objective tests (0 to 5)",
    "- Number of coins for coin tests",
};

// Shown by brn_testsubhelpClick.
const char* const TestSubHelp[] = {
    "The secondary parameter is:",
    "- Objective state for objective tests (0, 1 and 2, where",
    "0 is not active, 1 is in progress, 2 is finished)",
    "- Cointype for coin tests (0 is normal, 1 is drengel and 2 is quat)",
};

// Shown by btn_teststringhelpClick.
const char* const TestStringHelp[] = {
    "The string parameter is:",
    "- Questname for quest tests",
    "- Questname for objective tests",
    "- Item dataname for item tests",
};

// Every line ends with a line feed, the last one too.
template <std::size_t Count>
void ShowHelp(const char* const (&lines)[Count])
{
    std::string text;
    for (const char* line : lines)
        text += std::string(line) + "\n";
    // For example, TestSubHelp's four entries give four lines in one box, each ending in a line
    // feed.
    Application.MessageBox(text, "Help", MB_OK);
}

// A labeled edit of fixed height 21, with its label at `position`.
TLabeledEdit* AddLabeledEdit(TControl* parent, const char* caption, TLabelPosition position, int left, int top,
                             int width)
{
    auto* edit = Place<TLabeledEdit>(parent, left, top, width, 21);
    edit->SetLabelCaption(caption);
    edit->SetLabelPosition(position);
    return edit;
}

// A plain edit of height 21 with a starting text.
TEdit* AddEdit(TControl* parent, const char* text, int left, int top, int width)
{
    auto* edit = Place<TEdit>(parent, left, top, width, 21);
    edit->SetText(text);
    return edit;
}

// A radio button at the left of its group, 17 high.
TRadioButton* AddRadio(TControl* parent, const char* caption, int top, int width)
{
    auto* radio = Place<TRadioButton>(parent, 8, top, width, 17);
    radio->SetCaption(caption);
    return radio;
}

// The follow-up button of an action page and its label beside it.
void AddFollowUp(TControl* page, const char* caption, int top, TButton*& button, TLabel*& label,
                 const char* labelCaption = "none")
{
    // The label elides the middle of long captions, such as a node caption with its id.
    button = AddButton(page, caption, 8, top, 113, 21);
    label = AddLabel(page, labelCaption, 128, top + 4, 0, 0);
    label->SetTextFit(tfElideMiddle);
}

// The controls of a give or take coins page, made by AddCoinsPage.
struct SCoinsPage {
    // The members are references to the form's fields, so AddCoinsPage writes the controls it
    // makes straight into them.
    TLabel*& AmountLabel;
    TEdit*& Amount;
    TGroupBox*& Currency;
    TRadioButton*& Normal;
    TRadioButton*& Menit;
    TRadioButton*& Iwid;
    TButton*& FollowUp;
    TLabel*& FollowUpLabel;
};

// Normal starts checked. The three radios stand for coin types 0, 1 and 2 in that order.
void AddCoinsPage(TTabSheet* page, const SCoinsPage& controls)
{
    controls.AmountLabel = AddLabel(page, "Amount of Coins:", 8, 12, 0, 0);
    controls.Amount = AddEdit(page, "0", 112, 8, 121);
    controls.Currency = AddGroupBox(page, "Currency Type", 8, 36, 225, 81);
    controls.Normal = AddRadio(controls.Currency, "Normal (Human)", 16, 201);
    controls.Normal->SetChecked(true);
    controls.Menit = AddRadio(controls.Currency, "Menit", 36, 201);
    controls.Iwid = AddRadio(controls.Currency, "Iwid", 56, 201);
    AddFollowUp(page, FollowUpCaption, 128, controls.FollowUp, controls.FollowUpLabel);
}

// Checks the button at index `value`. A value outside the list, such as 3 for three buttons or -1,
// leaves every button as it was.
void CheckOneOf(std::initializer_list<TRadioButton*> buttons, int value)
{
    if (value >= 0 && value < static_cast<int>(buttons.size()))
        buttons.begin()[value]->SetChecked(true);
}

// A null buffer gives an empty string, since a std::string cannot be built from a null pointer.
std::string TextOf(const Basic::CCharString& text)
{
    return text.GetBuffer() ? text.GetBuffer() : "";
}

// A fixed field is never read past its width, terminated or not.
std::string FieldText(const char* field, int width)
{
    // For example, width 4 with bytes "abcd" and no terminator gives "abcd", while "ab" followed
    // by a terminator gives "ab".
    return std::string(field, strnlen(field, width));
}

// Node names are fixed fields of CBinFile::NameWidth bytes.
std::string NameText(const char* field) { return FieldText(field, Basic::CBinFile::NameWidth); }

}  // namespace

// Created in tab order, page by page; the initial texts fire nothing,
// since handlers are bound last.
void TForm1::CreateNodePages()
{
    CreateChatOptionsPage();
    CreateTestPage();
    // The trade, craft and storage pages hold only a description; these kinds have no values to
    // edit.
    Label13 = AddWrappingLabel(ts_trade,
        "This is an end node that starts trading with the NPC. Shop Information is found below (same shop "
        "regardless of the number of trade nodes).",
        8, 8, 313, 57);
    CreateActionPages();
    CreateQuestPages();
    CreateEscortAndJumpPages();
    Label2 = AddWrappingLabel(ts_craft,
        "This is an end node similar to the trade node which launches the item craft dialog for players.", 8, 8,
        313, 57);
    Label3 = AddWrappingLabel(ts_itemstorage,
        "This is an end node similar to the trade node which launches the item storage dialog for players.", 8, 8,
        313, 57);
}

void TForm1::CreateChatOptionsPage()
{
    l_chatoptionstext = AddWrappingLabel(tb_chatoptions, "NPC Talk String", 8, 4, 209, 33);
    btn_chatoptionssetnpctext = AddButton(tb_chatoptions, "Set NPC Talk String", 221, 4, 108, 21);
    // Addresses of the members, so the loop can set the six row fields by index.
    TEdit** edits[] = {&e_chatanswer0, &e_chatanswer1, &e_chatanswer2,
                       &e_chatanswer3, &e_chatanswer4, &e_chatanswer5};
    TButton** buttons[] = {&btn_setchatnode0, &btn_setchatnode1, &btn_setchatnode2,
                           &btn_setchatnode3, &btn_setchatnode4, &btn_setchatnode5};
    TLabel** labels[] = {&l_chatnode0, &l_chatnode1, &l_chatnode2, &l_chatnode3, &l_chatnode4, &l_chatnode5};
    for (int i = 0; i < CChatBoxNode::AnswerCount; ++i) {
        // Rows are 24 apart starting at 42, so answer 2 sits at 90.
        const int top = 42 + i * 24;
        *edits[i] = AddEdit(tb_chatoptions, "", 8, top, 109);
        *buttons[i] = AddButton(tb_chatoptions, FollowUpCaption, 121, top, 101, 21);
        *labels[i] = AddLabel(tb_chatoptions, "None", 226, top + 4, 0, 0);
        (*labels[i])->SetTextFit(tfElideMiddle);
    }
}

void TForm1::CreateTestPage()
{
    Label28 = AddLabel(ts_testnode, "Test Type:", 8, 8, 0, 0);
    cmb_testnodetype = Place<TComboBox>(ts_testnode, 120, 4, 177, 21);
    // The item order is the STestParams::Kind value that the combo shows and stores.
    for (const char* kind : {"Test Attributes", "Test Quest State", "Test Quest Objective", "Test Item",
                             "Test Coins"})
        cmb_testnodetype->Items().Add(kind);
    // Initial selection only; ShowNodeValues sets it to the node's kind.
    cmb_testnodetype->SetItemIndex(0);
    le_testmainparam = AddLabeledEdit(ts_testnode, "Main Parameter:", lpLeft, 120, 29, 153);
    btn_testmainhelp = AddButton(ts_testnode, "?", 280, 29, 17, 21);
    le_testsubparam = AddLabeledEdit(ts_testnode, "Secondary Parameter:", lpLeft, 120, 54, 153);
    brn_testsubhelp = AddButton(ts_testnode, "?", 280, 54, 17, 21);
    le_teststringparam = AddLabeledEdit(ts_testnode, "String Parameter", lpLeft, 120, 79, 153);
    btn_teststringhelp = AddButton(ts_testnode, "?", 280, 79, 17, 21);
    Label6 = AddLabel(ts_testnode, "If successful...", 8, 104, 0, 0);
    // The success row is the True link and the failure row is the False link, as in
    // FollowUpButtons.
    AddFollowUp(ts_testnode, FollowUpCaption, 118, btn_testattrtruenode, l_testattrtruenode);
    Label7 = AddLabel(ts_testnode, "If failed...", 8, 146, 0, 0);
    AddFollowUp(ts_testnode, FollowUpCaption, 160, btn_testattrfalsenode, l_testattrfalsenode);
}

void TForm1::CreateActionPages()
{
    Label15 = AddLabel(ts_giveexp, "Amount of XP:", 8, 12, 0, 0);
    e_giveexpamount = AddEdit(ts_giveexp, "0", 112, 8, 121);
    AddFollowUp(ts_giveexp, FollowUpCaption, 44, btn_giveexpnode, l_giveexpnode);

    // The braced list binds SCoinsPage's references to these form fields in member order.
    AddCoinsPage(ts_givecoins, {Label16, e_givecoinsamount, GroupBox1, rb_normalcurrency, rb_menitcurrency,
                                rb_iwidcurrency, btn_givecoinsnode, l_givecoinsnode});

    Label17 = AddLabel(ts_giveitem, "Item Name:", 8, 12, 0, 0);
    e_giveitemname = AddEdit(ts_giveitem, "", 112, 8, 185);
    AddFollowUp(ts_giveitem, FollowUpCaption, 44, btn_giveitemnode, l_giveitemnode);

    AddCoinsPage(ts_takecoins, {Label21, e_takecoinsamount, GroupBox3, rb_takenormalcurrency,
                                rb_takemenitcurrency, rb_takeiwidcurrency, btn_takecoinsnode, l_takecoinsnode});

    Label22 = AddLabel(ts_takeitem, "Item Name:", 8, 12, 0, 0);
    e_takeitemname = AddEdit(ts_takeitem, "", 112, 8, 185);
    AddFollowUp(ts_takeitem, FollowUpCaption, 44, btn_takeitemnode, l_takeitemnode);

    Label1 = AddLabel(ts_teleport, "World X:", 8, 12, 0, 0);
    e_teleportx = AddEdit(ts_teleport, "0", 112, 8, 121);
    Label24 = AddLabel(ts_teleport, "World Y:", 8, 40, 0, 0);
    e_teleporty = AddEdit(ts_teleport, "0", 112, 36, 121);
    AddFollowUp(ts_teleport, FollowUpCaption, 72, btn_setteleportnode, l_teleportnode);

    AddFollowUp(ts_setspawnpoint, FollowUpCaption, 8, btn_setspawnpointnode, l_spawnpointnode);

    Label25 = AddLabel(ts_sendmessage, "Message (max 95):", 8, 8, 0, 0);
    e_sendmessage = AddEdit(ts_sendmessage, "", 8, 24, 313);
    AddFollowUp(ts_sendmessage, FollowUpCaption, 56, btn_setsendmessagenode, l_sendmessagenode);
}

void TForm1::CreateQuestPages()
{
    Label23 = AddLabel(ts_setqueststate, "Quest Name:", 8, 12, 0, 0);
    e_setquestname = AddEdit(ts_setqueststate, "", 112, 8, 185);
    GroupBox4 = AddGroupBox(ts_setqueststate, "New Quest State", 8, 36, 289, 97);
    // The radios run down the box as started, completed, finished, failed, but the stored states
    // are 1, 2, 3 and 0.
    rb_setqueststarted = AddRadio(GroupBox4, "Start Quest", 16, 265);
    rb_setqueststarted->SetChecked(true);
    rb_setquestcompleted = AddRadio(GroupBox4, "Complete Quest (awaiting reward)", 36, 265);
    rb_setquestfinished = AddRadio(GroupBox4, "Close Quest (reward given)", 56, 265);
    rb_setquestfailed = AddRadio(GroupBox4, "Reset (Fail) Quest", 76, 265);
    AddFollowUp(ts_setqueststate, FollowUpCaption, 144, btn_setquestnode, l_setquestnode);

    le_actobjquestname = AddLabeledEdit(ts_activateobjective, "Quest Name", lpAbove, 8, 24, 185);
    le_actobjnum = AddLabeledEdit(ts_activateobjective, "Quest Objective Number (0 to 5)", lpAbove, 8, 68, 65);
    // The label shows the member's name until a node fills it.
    AddFollowUp(ts_activateobjective, "Follow-up node", 104, btn_actobjfollowup, l_actobjfollowup,
                "l_actobjfollowup");
    GroupBox2 = AddGroupBox(ts_activateobjective, "Objective Action", 200, 8, 121, 61);
    rb_actobjactivate = AddRadio(GroupBox2, "Activate", 16, 97);
    rb_actobjactivate->SetChecked(true);
    rb_actobjcomplete = AddRadio(GroupBox2, "Complete", 36, 97);
}

void TForm1::CreateEscortAndJumpPages()
{
    Label4 = AddWrappingLabel(ts_jumpnode,
        "This node is used to \"jump\" within the chat tree. It will redirect the character's node position to "
        "the node with a matching id number. Watch out for \"loops\"!",
        8, 8, 313, 57);
    le_jumpnodetarget = AddLabeledEdit(ts_jumpnode, "Target Node:", lpAbove, 8, 88, 121);
    // The target starts at 0 until a jump node is shown.
    le_jumpnodetarget->SetText("0");

    le_escortleft = AddLabeledEdit(ts_escortnode, "Left", lpAbove, 8, 24, 65);
    le_escorttop = AddLabeledEdit(ts_escortnode, "Top", lpAbove, 80, 24, 65);
    le_escortright = AddLabeledEdit(ts_escortnode, "Right", lpAbove, 152, 24, 65);
    le_escortbottom = AddLabeledEdit(ts_escortnode, "Bottom", lpAbove, 224, 24, 65);
    le_escorttimeout = AddLabeledEdit(ts_escortnode, "Timeout (seconds):", lpLeft, 112, 56, 65);
    // Success is the escort node's True link and failure its False link.
    AddFollowUp(ts_escortnode, "On sucess...", 92, btn_escorttrue, l_escorttrue, "l_escorttrue");
    AddFollowUp(ts_escortnode, "On failure...", 120, btn_escortfalse, l_escortfalse, "l_escortfalse");
}

void TForm1::BindNodePageHandlers()
{
    // Every page control is bound here, after all pages exist.
    btn_chatoptionssetnpctext->OnClick = Bind(this, &TForm1::btn_chatoptionssetnpctextClick);
    e_chatanswer0->OnChange = Bind(this, &TForm1::e_chatanswer0Change);
    e_chatanswer1->OnChange = Bind(this, &TForm1::e_chatanswer1Change);
    e_chatanswer2->OnChange = Bind(this, &TForm1::e_chatanswer2Change);
    e_chatanswer3->OnChange = Bind(this, &TForm1::e_chatanswer3Change);
    e_chatanswer4->OnChange = Bind(this, &TForm1::e_chatanswer4Change);
    e_chatanswer5->OnChange = Bind(this, &TForm1::e_chatanswer5Change);

    cmb_testnodetype->OnChange = Bind(this, &TForm1::cmb_testnodetypeChange);
    le_testmainparam->OnChange = Bind(this, &TForm1::le_testmainparamChange);
    le_testsubparam->OnChange = Bind(this, &TForm1::le_testsubparamChange);
    le_teststringparam->OnChange = Bind(this, &TForm1::le_teststringparamChange);
    btn_testmainhelp->OnClick = Bind(this, &TForm1::btn_testmainhelpClick);
    brn_testsubhelp->OnClick = Bind(this, &TForm1::brn_testsubhelpClick);
    btn_teststringhelp->OnClick = Bind(this, &TForm1::btn_teststringhelpClick);

    e_giveexpamount->OnChange = Bind(this, &TForm1::e_giveexpamountChange);
    e_givecoinsamount->OnChange = Bind(this, &TForm1::e_givecoinsamountChange);
    rb_normalcurrency->OnClick = Bind(this, &TForm1::rb_normalcurrencyClick);
    rb_menitcurrency->OnClick = Bind(this, &TForm1::rb_menitcurrencyClick);
    rb_iwidcurrency->OnClick = Bind(this, &TForm1::rb_iwidcurrencyClick);
    e_giveitemname->OnChange = Bind(this, &TForm1::e_giveitemnameChange);
    e_takecoinsamount->OnChange = Bind(this, &TForm1::e_takecoinsamountChange);
    rb_takenormalcurrency->OnClick = Bind(this, &TForm1::rb_takenormalcurrencyClick);
    rb_takemenitcurrency->OnClick = Bind(this, &TForm1::rb_takemenitcurrencyClick);
    rb_takeiwidcurrency->OnClick = Bind(this, &TForm1::rb_takeiwidcurrencyClick);
    e_takeitemname->OnChange = Bind(this, &TForm1::e_takeitemnameChange);
    e_setquestname->OnChange = Bind(this, &TForm1::e_setquestnameChange);
    rb_setqueststarted->OnClick = Bind(this, &TForm1::rb_setqueststartedClick);
    rb_setquestcompleted->OnClick = Bind(this, &TForm1::rb_setquestcompletedClick);
    rb_setquestfinished->OnClick = Bind(this, &TForm1::rb_setquestfinishedClick);
    rb_setquestfailed->OnClick = Bind(this, &TForm1::rb_setquestfailedClick);
    e_teleportx->OnChange = Bind(this, &TForm1::e_teleportxChange);
    e_teleporty->OnChange = Bind(this, &TForm1::e_teleportyChange);
    e_sendmessage->OnChange = Bind(this, &TForm1::e_sendmessageChange);
    le_jumpnodetarget->OnChange = Bind(this, &TForm1::le_jumpnodetargetChange);
    le_escortleft->OnChange = Bind(this, &TForm1::le_escortleftChange);
    le_escorttop->OnChange = Bind(this, &TForm1::le_escorttopChange);
    le_escortright->OnChange = Bind(this, &TForm1::le_escortrightChange);
    le_escortbottom->OnChange = Bind(this, &TForm1::le_escortbottomChange);
    le_escorttimeout->OnChange = Bind(this, &TForm1::le_escorttimeoutChange);
    le_actobjquestname->OnChange = Bind(this, &TForm1::le_actobjquestnameChange);
    le_actobjnum->OnChange = Bind(this, &TForm1::le_actobjnumChange);
    rb_actobjactivate->OnClick = Bind(this, &TForm1::rb_actobjactivateClick);
    rb_actobjcomplete->OnClick = Bind(this, &TForm1::rb_actobjcompleteClick);

    // The follow-up buttons are bound from their table, so a row there is enough to bind one.
    for (const SFollowUpButton& row : FollowUpButtons)
        (this->*row.Button)->OnClick = Bind(this, row.Handler);
}

// The page of the node's kind comes to the front and shows the node; the
// change events that the fill fires find Updating set and store nothing.
// A kind without a page changes no control.
void TForm1::ShowCurrentNode()
{
    if (!CurrentNode)
        return;
    UpdatingScope updating(Updating);
    for (const SNodePage& page : NodePages) {
        if (page.Type != CurrentNode->GetType())
            continue;
        // The page comes to the front before its values are set.
        PageControl1->SetActivePage(this->*page.Sheet);
        ShowNodeValues(*CurrentNode);
        ShowFollowUpCaptions(*CurrentNode);
        return;
    }
}

void TForm1::ShowNodeValues(AChatNode& node)
{
    // Kinds with no case here, such as trade, craft, storage and set spawn, show no values.
    switch (node.GetType()) {
    case CChatBoxNode::TypeId: {
        auto& box = static_cast<CChatBoxNode&>(node);
        l_chatoptionstext->SetCaption(TextOf(box.GetText()));
        TEdit* const answers[] = {e_chatanswer0, e_chatanswer1, e_chatanswer2,
                                  e_chatanswer3, e_chatanswer4, e_chatanswer5};
        for (int i = 0; i < CChatBoxNode::AnswerCount; ++i)
            answers[i]->SetText(TextOf(box.GetAnswer(i)));
        break;
    }
    case CTestNode::TypeId: {
        const STestParams& params = static_cast<CTestNode&>(node).GetParams();
        // The kind is used directly as the item index.
        cmb_testnodetype->SetItemIndex(params.Kind);
        le_testmainparam->SetText(IntToStr(params.MainParam));
        le_testsubparam->SetText(IntToStr(params.SecondaryParam));
        // FieldText stops at StringWidth even when the field has no terminator.
        le_teststringparam->SetText(FieldText(params.StringParam, STestParams::StringWidth));
        break;
    }
    case CEscortNode::TypeId: {
        auto& escort = static_cast<CEscortNode&>(node);
        int left = 0, top = 0, right = 0, bottom = 0;
        escort.GetArea(left, top, right, bottom);
        le_escortleft->SetText(IntToStr(left));
        le_escorttop->SetText(IntToStr(top));
        le_escortright->SetText(IntToStr(right));
        le_escortbottom->SetText(IntToStr(bottom));
        le_escorttimeout->SetText(IntToStr(escort.GetTimeout()));
        break;
    }
    case CGiveExpNode::TypeId:
        e_giveexpamount->SetText(IntToStr(static_cast<CGiveExpNode&>(node).GetAmount()));
        break;
    case CGiveCoinsNode::TypeId: {
        auto& coins = static_cast<CGiveCoinsNode&>(node);
        e_givecoinsamount->SetText(IntToStr(coins.GetAmount()));
        // Coin types 0 to 2 pick a radio; any other type changes none.
        CheckOneOf({rb_normalcurrency, rb_menitcurrency, rb_iwidcurrency}, coins.GetCoinType());
        break;
    }
    case CGiveItemNode::TypeId:
        e_giveitemname->SetText(NameText(static_cast<CGiveItemNode&>(node).GetItemName()));
        break;
    case CTakeCoinsNode::TypeId: {
        auto& coins = static_cast<CTakeCoinsNode&>(node);
        e_takecoinsamount->SetText(IntToStr(coins.GetAmount()));
        CheckOneOf({rb_takenormalcurrency, rb_takemenitcurrency, rb_takeiwidcurrency}, coins.GetCoinType());
        break;
    }
    case CTakeItemNode::TypeId:
        e_takeitemname->SetText(NameText(static_cast<CTakeItemNode&>(node).GetItemName()));
        break;
    case CSetQuestStateNode::TypeId: {
        auto& quest = static_cast<CSetQuestStateNode&>(node);
        e_setquestname->SetText(NameText(quest.GetQuestName()));
        // Listed in value order: failed 0, started 1, completed 2, finished 3.
        CheckOneOf({rb_setquestfailed, rb_setqueststarted, rb_setquestcompleted, rb_setquestfinished},
                   quest.GetState());
        break;
    }
    case CTeleportNode::TypeId: {
        auto& teleport = static_cast<CTeleportNode&>(node);
        e_teleportx->SetText(IntToStr(teleport.GetX()));
        e_teleporty->SetText(IntToStr(teleport.GetY()));
        break;
    }
    case CSendMessageNode::TypeId:
        e_sendmessage->SetText(
            FieldText(static_cast<CSendMessageNode&>(node).GetMessage(), CSendMessageNode::MessageWidth));
        break;
    case CActivateObjectiveNode::TypeId: {
        auto& objective = static_cast<CActivateObjectiveNode&>(node);
        le_actobjquestname->SetText(NameText(objective.GetQuestName()));
        // The objective number goes to its edit. Then action 0 checks Activate, and any other
        // value checks Complete.
        le_actobjnum->SetText(IntToStr(objective.GetObjective()));
        (objective.GetAction() == 0 ? rb_actobjactivate : rb_actobjcomplete)->SetChecked(true);
        break;
    }
    case CJumpNode::TypeId:
        le_jumpnodetarget->SetText(IntToStr(static_cast<CJumpNode&>(node).GetTarget()));
        break;
    }
}

void TForm1::ShowFollowUpCaptions(AChatNode& node)
{
    // Only rows of the node's kind are touched, so labels on other pages keep their text. An empty
    // link shows "n/a".
    for (const SFollowUpButton& row : FollowUpButtons) {
        if (row.PageType == node.GetType())
            (this->*row.Label)->SetCaption(GetNodeCaption(GetLink(node, row.Link)));
    }
}

template <class Node>
Node* TForm1::EditedNode() const
{
    // Updating blocks writes while a fill runs, and the type check is what makes the static_cast
    // below valid.
    if (Updating || !Manuscript || !CurrentNode || CurrentNode->GetType() != Node::TypeId)
        return nullptr;
    return static_cast<Node*>(CurrentNode);
}

template <class Node>
void TForm1::StoreNumber(const TEdit* edit, void (Node::*set)(int))
{
    // For example, e_giveexpamountChange with the text "250" calls SetAmount(250) on the shown
    // give exp node.
    if (Node* node = EditedNode<Node>())
        (node->*set)(TextToInt(edit->Text()));
}

template <class Node>
void TForm1::StoreText(const TEdit* edit, void (Node::*set)(const char*))
{
    if (Node* node = EditedNode<Node>())
        (node->*set)(edit->Text().c_str());
}

template <class Node>
void TForm1::StoreChoice(void (Node::*set)(int), int value)
{
    if (Node* node = EditedNode<Node>())
        (node->*set)(value);
}

// The node offers its area only whole: the other three edges go back as
// they were.
void TForm1::StoreEscortEdge(const TEdit* edit, int edge)
{
    auto* escort = EditedNode<CEscortNode>();
    if (!escort)
        return;
    // For example, an area of 10, 20, 30, 40 with edge 2 and the text "35" stores 10, 20, 35, 40.
    int edges[4] = {};
    escort->GetArea(edges[0], edges[1], edges[2], edges[3]);
    edges[edge] = TextToInt(edit->Text());
    escort->SetArea(edges[0], edges[1], edges[2], edges[3]);
}

void TForm1::StoreTestNumber(const TEdit* edit, int STestParams::*field)
{
    // GetParams returns the node's own parameters, so the field is written in place.
    if (auto* test = EditedNode<CTestNode>())
        test->GetParams().*field = TextToInt(edit->Text());
}

void TForm1::StoreAnswer(const TEdit* edit, int answer)
{
    // The text is wrapped in a CCharString for SetAnswer.
    if (auto* box = EditedNode<CChatBoxNode>())
        box->SetAnswer(answer, Basic::CCharString(edit->Text().c_str()));
}

// Each answer edit stores under its own index, 0 to 5.
void TForm1::e_chatanswer0Change(TObject*) { StoreAnswer(e_chatanswer0, 0); }
void TForm1::e_chatanswer1Change(TObject*) { StoreAnswer(e_chatanswer1, 1); }
void TForm1::e_chatanswer2Change(TObject*) { StoreAnswer(e_chatanswer2, 2); }
void TForm1::e_chatanswer3Change(TObject*) { StoreAnswer(e_chatanswer3, 3); }
void TForm1::e_chatanswer4Change(TObject*) { StoreAnswer(e_chatanswer4, 4); }
void TForm1::e_chatanswer5Change(TObject*) { StoreAnswer(e_chatanswer5, 5); }

// The page's label keeps the old text until the tree is clicked again.
void TForm1::btn_chatoptionssetnpctextClick(TObject*)
{
    auto* box = EditedNode<CChatBoxNode>();
    if (!box)
        return;
    // The dialog starts from the node's current text, and only OK stores the edited text.
    TextEditDlg->EditText = TextOf(box->GetText());
    if (TextEditDlg->ShowModal() == mrOk)
        box->SetText(Basic::CCharString(TextEditDlg->EditText.c_str()));
}

void TForm1::e_giveexpamountChange(TObject*) { StoreNumber<CGiveExpNode>(e_giveexpamount, &CGiveExpNode::SetAmount); }
void TForm1::e_givecoinsamountChange(TObject*)
{
    StoreNumber<CGiveCoinsNode>(e_givecoinsamount, &CGiveCoinsNode::SetAmount);
}
void TForm1::e_takecoinsamountChange(TObject*)
{
    StoreNumber<CTakeCoinsNode>(e_takecoinsamount, &CTakeCoinsNode::SetAmount);
}
void TForm1::e_teleportxChange(TObject*) { StoreNumber<CTeleportNode>(e_teleportx, &CTeleportNode::SetX); }
void TForm1::e_teleportyChange(TObject*) { StoreNumber<CTeleportNode>(e_teleporty, &CTeleportNode::SetY); }
void TForm1::le_jumpnodetargetChange(TObject*) { StoreNumber<CJumpNode>(le_jumpnodetarget, &CJumpNode::SetTarget); }
// Edge indexes 0 to 3 are left, top, right and bottom, the order of GetArea's arguments.
void TForm1::le_escortleftChange(TObject*) { StoreEscortEdge(le_escortleft, 0); }
void TForm1::le_escorttopChange(TObject*) { StoreEscortEdge(le_escorttop, 1); }
void TForm1::le_escortrightChange(TObject*) { StoreEscortEdge(le_escortright, 2); }
void TForm1::le_escortbottomChange(TObject*) { StoreEscortEdge(le_escortbottom, 3); }
void TForm1::le_escorttimeoutChange(TObject*)
{
    StoreNumber<CEscortNode>(le_escorttimeout, &CEscortNode::SetTimeout);
}
void TForm1::le_actobjnumChange(TObject*)
{
    StoreNumber<CActivateObjectiveNode>(le_actobjnum, &CActivateObjectiveNode::SetObjective);
}
// The main and secondary parameters go straight into their STestParams fields by member pointer.
void TForm1::le_testmainparamChange(TObject*) { StoreTestNumber(le_testmainparam, &STestParams::MainParam); }
void TForm1::le_testsubparamChange(TObject*) { StoreTestNumber(le_testsubparam, &STestParams::SecondaryParam); }

void TForm1::e_giveitemnameChange(TObject*)
{
    StoreText<CGiveItemNode>(e_giveitemname, &CGiveItemNode::SetItemName);
}
void TForm1::e_takeitemnameChange(TObject*)
{
    StoreText<CTakeItemNode>(e_takeitemname, &CTakeItemNode::SetItemName);
}
void TForm1::e_setquestnameChange(TObject*)
{
    StoreText<CSetQuestStateNode>(e_setquestname, &CSetQuestStateNode::SetQuestName);
}
void TForm1::le_actobjquestnameChange(TObject*)
{
    StoreText<CActivateObjectiveNode>(le_actobjquestname, &CActivateObjectiveNode::SetQuestName);
}
void TForm1::e_sendmessageChange(TObject*)
{
    StoreText<CSendMessageNode>(e_sendmessage, &CSendMessageNode::SetMessage);
}
void TForm1::le_teststringparamChange(TObject*)
{
    // The string parameter is copied into its fixed field by CopyName rather than through a
    // setter.
    if (auto* test = EditedNode<CTestNode>())
        CopyName(test->GetParams().StringParam, le_teststringparam->Text().c_str());
}

// Coin types: 0 normal, 1 menit, 2 iwid, the order CheckOneOf uses to show them.
void TForm1::rb_normalcurrencyClick(TObject*) { StoreChoice<CGiveCoinsNode>(&CGiveCoinsNode::SetCoinType, 0); }
void TForm1::rb_menitcurrencyClick(TObject*) { StoreChoice<CGiveCoinsNode>(&CGiveCoinsNode::SetCoinType, 1); }
void TForm1::rb_iwidcurrencyClick(TObject*) { StoreChoice<CGiveCoinsNode>(&CGiveCoinsNode::SetCoinType, 2); }
void TForm1::rb_takenormalcurrencyClick(TObject*) { StoreChoice<CTakeCoinsNode>(&CTakeCoinsNode::SetCoinType, 0); }
void TForm1::rb_takemenitcurrencyClick(TObject*) { StoreChoice<CTakeCoinsNode>(&CTakeCoinsNode::SetCoinType, 1); }
void TForm1::rb_takeiwidcurrencyClick(TObject*) { StoreChoice<CTakeCoinsNode>(&CTakeCoinsNode::SetCoinType, 2); }
// Quest states: failed 0, started 1, completed 2, finished 3, matching the CheckOneOf list in
// ShowNodeValues.
void TForm1::rb_setquestfailedClick(TObject*)
{
    StoreChoice<CSetQuestStateNode>(&CSetQuestStateNode::SetState, 0);
}
void TForm1::rb_setqueststartedClick(TObject*)
{
    StoreChoice<CSetQuestStateNode>(&CSetQuestStateNode::SetState, 1);
}
void TForm1::rb_setquestcompletedClick(TObject*)
{
    StoreChoice<CSetQuestStateNode>(&CSetQuestStateNode::SetState, 2);
}
void TForm1::rb_setquestfinishedClick(TObject*)
{
    StoreChoice<CSetQuestStateNode>(&CSetQuestStateNode::SetState, 3);
}
// Both action buttons store by the same rule: 0 while Activate is checked.
void TForm1::rb_actobjactivateClick(TObject*)
{
    StoreChoice<CActivateObjectiveNode>(&CActivateObjectiveNode::SetAction, rb_actobjactivate->Checked() ? 0 : 1);
}
void TForm1::rb_actobjcompleteClick(TObject*)
{
    StoreChoice<CActivateObjectiveNode>(&CActivateObjectiveNode::SetAction, rb_actobjactivate->Checked() ? 0 : 1);
}

// A kind without an item of its own stores -1.
void TForm1::cmb_testnodetypeChange(TObject*)
{
    // ItemIndex is stored unchanged as the kind.
    if (auto* test = EditedNode<CTestNode>())
        test->GetParams().Kind = cmb_testnodetype->ItemIndex();
}

void TForm1::btn_testmainhelpClick(TObject*) { ShowHelp(TestMainHelp); }
void TForm1::brn_testsubhelpClick(TObject*) { ShowHelp(TestSubHelp); }
void TForm1::btn_teststringhelpClick(TObject*) { ShowHelp(TestStringHelp); }

// The chooser's node goes on the link; the old one is freed unless Save Node
// took it. A node the link refuses (one that would make a cycle) is freed
// when fresh or goes back to the store. The tree comes back expanded with
// nothing selected; the label beside the button stays as it was until the
// node is shown again.
void TForm1::RewireFollowUp(const TButton* button)
{
    // The row is found by the button's pointer; a button with no row does nothing.
    for (const SFollowUpButton& row : FollowUpButtons) {
        if (this->*row.Button != button)
            continue;
        // The same guard as EditedNode, checked against the row's page type so the casts in
        // GetLink and SetLink hold.
        if (Updating || !Manuscript || !CurrentNode || CurrentNode->GetType() != row.PageType)
            return;
        AChatNode& node = *CurrentNode;
        const bool chosen =
            NodeTypeDlg->ChooseNode(GetLink(node, row.Link), [&node, &row](AChatNode* followUp, bool freeOld) {
                SetLink(node, row.Link, followUp, freeOld);
                return GetLink(node, row.Link) == followUp;
            });
        // When the chooser reports no choice, the tree is left as it is.
        if (chosen)
            RebuildTree();
        return;
    }
}

// Each button passes itself so that RewireFollowUp can find its row.
void TForm1::btn_setchatnode0Click(TObject*) { RewireFollowUp(btn_setchatnode0); }
void TForm1::btn_setchatnode1Click(TObject*) { RewireFollowUp(btn_setchatnode1); }
void TForm1::btn_setchatnode2Click(TObject*) { RewireFollowUp(btn_setchatnode2); }
void TForm1::btn_setchatnode3Click(TObject*) { RewireFollowUp(btn_setchatnode3); }
void TForm1::btn_setchatnode4Click(TObject*) { RewireFollowUp(btn_setchatnode4); }
void TForm1::btn_setchatnode5Click(TObject*) { RewireFollowUp(btn_setchatnode5); }
void TForm1::btn_testattrtruenodeClick(TObject*) { RewireFollowUp(btn_testattrtruenode); }
void TForm1::btn_testattrfalsenodeClick(TObject*) { RewireFollowUp(btn_testattrfalsenode); }
void TForm1::btn_escorttrueClick(TObject*) { RewireFollowUp(btn_escorttrue); }
void TForm1::btn_escortfalseClick(TObject*) { RewireFollowUp(btn_escortfalse); }
void TForm1::btn_giveexpnodeClick(TObject*) { RewireFollowUp(btn_giveexpnode); }
void TForm1::btn_givecoinsnodeClick(TObject*) { RewireFollowUp(btn_givecoinsnode); }
void TForm1::btn_giveitemnodeClick(TObject*) { RewireFollowUp(btn_giveitemnode); }
void TForm1::btn_takecoinsnodeClick(TObject*) { RewireFollowUp(btn_takecoinsnode); }
void TForm1::btn_takeitemnodeClick(TObject*) { RewireFollowUp(btn_takeitemnode); }
void TForm1::btn_setquestnodeClick(TObject*) { RewireFollowUp(btn_setquestnode); }
void TForm1::btn_setteleportnodeClick(TObject*) { RewireFollowUp(btn_setteleportnode); }
void TForm1::btn_setspawnpointnodeClick(TObject*) { RewireFollowUp(btn_setspawnpointnode); }
void TForm1::btn_setsendmessagenodeClick(TObject*) { RewireFollowUp(btn_setsendmessagenode); }
void TForm1::btn_actobjfollowupClick(TObject*) { RewireFollowUp(btn_actobjfollowup); }

/*
 * Builds the editor window and connects it to the manuscript it edits. The constructor lays out
 * the command buttons, the tree, the node pages and the manuscript edits, then binds the handlers.
 * The form owns one manuscript at a time; New, Open and Set Startnode replace the manuscript or
 * its root through ReplaceManuscript and the node type chooser, and each such change rebuilds the
 * tree. RebuildTree walks the nodes from the root and pairs every tree item with its node in
 * TreeLinks, which a tree click searches to find the node to show. The name, portrait and shop
 * name edits write straight into the manuscript unless Updating is set while ShowManuscriptInfo
 * fills them.
 */
#include "manuscript_editor/ChatMain.h"

#include "manuscript_editor/SelectNodeUnit.h"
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

#include <memory>

using namespace Windowing;
using namespace RpgSystem;
using Basic::EFileResult;

// The main window, declared extern in the header so other units can reach it; it starts null.
TForm1* Form1 = nullptr;

namespace {

// Shared by the open and save dialogs, so both list and default to the same kind of file.
const char* const ScriptFileFilter = "NPC Chat Manuscript|*.npc";
const char* const ScriptFileExtension = ".npc";

// One tab sheet of the node page control: a pointer to the form member that receives the new
// sheet, and the caption it gets.
struct SSheet {
    TTabSheet* TForm1::*Sheet;
    const char* Caption;
};

// In page order.
const SSheet Sheets[] = {
    {&TForm1::tb_chatoptions, "Chat Options"},
    {&TForm1::ts_testnode, "Boolean Test"},
    {&TForm1::ts_trade, "TRADE"},
    {&TForm1::ts_giveexp, "Give Exp"},
    {&TForm1::ts_givecoins, "Give Coins"},
    {&TForm1::ts_giveitem, "Give Item"},
    {&TForm1::ts_takecoins, "Take Coins"},
    {&TForm1::ts_takeitem, "Take Item"},
    {&TForm1::ts_setqueststate, "Set Quest State"},
    {&TForm1::ts_teleport, "Teleport"},
    {&TForm1::ts_setspawnpoint, "Set Spawnpoint"},
    {&TForm1::ts_sendmessage, "Send Message"},
    {&TForm1::ts_jumpnode, "JumpNode"},
    {&TForm1::ts_escortnode, "Escort Node"},
    {&TForm1::ts_activateobjective, "Activate Objective"},
    {&TForm1::ts_craft, "Craft"},
    {&TForm1::ts_itemstorage, "Item Storage"},
};

// What a file command says for each way it can end.
struct SFileMessages {
    const char* CannotOpen;
    const char* Failed;
    const char* Done;
};

// Texts for LoadFile results. The two failure texts appear under an Error title with an
// exclamation icon.
const SFileMessages OpenMessages = {"Unable to open the file!", "Error while reading the script!", "Script opened!"};
// Texts for SaveFile results, shown the same way as the open texts.
const SFileMessages SaveMessages = {"Unable to open the file for writing", "Unable save script!", "Script saved!"};

// Shows one message box for the result. Done gets a Success title and no icon. Any other result
// value shows nothing, because the switch has no default.
void ShowFileResult(EFileResult result, const SFileMessages& messages)
{
    switch (result) {
    case EFileResult::CannotOpen:
        Application.MessageBox(messages.CannotOpen, "Error", MB_OK | MB_ICONEXCLAMATION);
        break;
    case EFileResult::Failed:
        Application.MessageBox(messages.Failed, "Error", MB_OK | MB_ICONEXCLAMATION);
        break;
    case EFileResult::Done:
        Application.MessageBox(messages.Done, "Success", MB_OK);
        break;
    }
}

// A follow-up shown under its node, with the number of its item.
struct SFollowUp {
    AChatNode* Node;
    // One-based slot number shown before the caption. It follows the slot, not the count of filled
    // slots, so a box with only answers 0 and 2 set shows items 1 and 3.
    int Index;
};

// The links the tree follows, by type id: a chat box's six answers, the
// true and false links of the two-way nodes, an action's next node. A jump
// node's target is not followed.
std::vector<SFollowUp> FollowUpsOf(AChatNode* node)
{
    const int type = node->GetType();
    if (type == CChatBoxNode::TypeId) {
        auto* box = static_cast<CChatBoxNode*>(node);
        std::vector<SFollowUp> followUps;
        // All six slots are returned, filled or not; AddNodeToTree drops the empty ones.
        for (int i = 0; i < CChatBoxNode::AnswerCount; ++i)
            followUps.push_back({box->GetChild(i), i + 1});
        return followUps;
    }
    // The range test relies on the order of the TypeId values. The dynamic_cast stops a kind that
    // falls inside the range but is not a two-way node from being read as one.
    if (type >= CTestNode::TypeId && type <= CEscortNode::TypeId) {
        if (auto* twoWay = dynamic_cast<ABooleanNode*>(node))
            return {{twoWay->GetTrueNode(), 1}, {twoWay->GetFalseNode(), 2}};
    }
    // Same guard for the action kinds: only a real AActionNode has its next node read.
    if (type >= CGiveExpNode::TypeId && type <= CActivateObjectiveNode::TypeId) {
        if (auto* action = dynamic_cast<AActionNode*>(node))
            return {{action->GetNextNode(), 1}};
    }
    // Any node not matched above has no follow-ups and shows as a leaf.
    return {};
}

// Appends StringParam up to its first terminator. The attribute and coin kinds add no parameter,
// and an unknown kind gives an empty word, so the caller shows "Test ()".
std::string TestCaption(CTestNode& test)
{
    const STestParams& params = test.GetParams();
    switch (params.Kind) {
    case STestParams::AttributeTest: return "Requirement";
    case STestParams::QuestStateTest: return std::string("Quest: ") + params.StringParam;
    case STestParams::QuestObjectiveTest: return std::string("Q Objective: ") + params.StringParam;
    case STestParams::ItemTest: return std::string("Item: ") + params.StringParam;
    case STestParams::CoinTest: return "Coins";
    default: return "";
    }
}

// Kind name for a tree item. Only the test, take item, set quest and jump kinds add a value from
// the node; for example, a jump node whose target is 3 gives "Jump To: 3".
std::string CaptionText(AChatNode& node)
{
    switch (node.GetType()) {
    case CChatBoxNode::TypeId: return "Chat Options";
    case CTradeNode::TypeId: return "Trade Box";
    case CCraftNode::TypeId: return "Craft Box";
    case CStorageNode::TypeId: return "Item Storage Box";
    case CTestNode::TypeId: return "Test (" + TestCaption(static_cast<CTestNode&>(node)) + ")";
    case CEscortNode::TypeId: return "Escort NPC";
    case CGiveExpNode::TypeId: return "Give Experience";
    case CGiveCoinsNode::TypeId: return "Give Coins";
    case CGiveItemNode::TypeId: return "Give Item";
    case CTakeCoinsNode::TypeId: return "Take Coins";
    case CTakeItemNode::TypeId:
        return std::string("Take Item: ") + static_cast<CTakeItemNode&>(node).GetItemName();
    case CSetQuestStateNode::TypeId:
        return std::string("Set Quest: ") + static_cast<CSetQuestStateNode&>(node).GetQuestName();
    case CTeleportNode::TypeId: return "Teleport";
    case CSetSpawnNode::TypeId: return "Set Spawnpoint";
    case CSendMessageNode::TypeId: return "Send Message";
    case CActivateObjectiveNode::TypeId: return "Activate Objective";
    case CJumpNode::TypeId: return "Jump To: " + IntToStr(static_cast<CJumpNode&>(node).GetTarget());
    default: return "INVALID";
    }
}

}  // namespace

// Controls are created in tab order; handlers are bound last, so that
// setting the initial state runs none of them.
TForm1::TForm1()
{
    SetCaption("Ysmeral NPC Manuscript Editor");
    SetOuterSize(843, 462);
    CreateCommandControls();
    CreateTreeView();
    CreateNodePageControl();
    CreateManuscriptEdits();
    CreateFileDialogs();
    BindHandlers();
}

// The form owns the manuscript, so closing the window frees it.
TForm1::~TForm1()
{
    DiscardManuscript();
}

void TForm1::CreateCommandControls()
{
    gb_main = AddGroupBox(this, "NPC Chat and Shop Manuscript", 16, 16, 433, 57);
    btn_savemanu = AddButton(gb_main, "Save Manuscript!", 8, 20, 97, 25);
    btn_openmanu = AddButton(gb_main, "Open Manuscript", 112, 20, 97, 25);
    btn_clearmanu = AddButton(gb_main, "Create New", 216, 20, 97, 25);
    Bevel1 = Place<TBevel>(gb_main, 320, 16, 9, 33);
    Bevel1->SetShape(bsLeftLine);
    btn_startnode = AddButton(gb_main, "Set Startnode", 336, 24, 81, 17);
}

void TForm1::CreateTreeView()
{
    gb_overview = AddGroupBox(this, "Manuscript Overview", 376, 80, 449, 345);
    tv_manuscript = Place<TTreeView>(gb_overview, 8, 16, 433, 321);
    tv_manuscript->SetIndent(19);
}

void TForm1::CreateNodePageControl()
{
    gb_node = AddGroupBox(this, "Current Node", 16, 136, 353, 289);
    // The sheets are made here, before CreateNodePages, which places each page's controls on these
    // members; the table's order also sets the tab order.
    PageControl1 = Place<TPageControl>(gb_node, 8, 16, 337, 265);
    for (const SSheet& row : Sheets) {
        this->*row.Sheet = new TTabSheet(PageControl1);
        (this->*row.Sheet)->SetCaption(row.Caption);
    }
    CreateNodePages();
    // Starts on the Set Quest State page. ShowCurrentNode switches pages once a node is clicked.
    PageControl1->SetActivePage(ts_setqueststate);
}

void TForm1::CreateManuscriptEdits()
{
    gb_shopinfo = AddGroupBox(this, "Shop Name", 128, 80, 241, 49);
    e_shopname = Place<TEdit>(gb_shopinfo, 8, 18, 225, 21);
    e_shopname->SetText("e_shopname");
    gb_manuname = AddGroupBox(this, "Manuscript Name (used to identify scripts)", 456, 16, 369, 57);
    e_scriptname = Place<TEdit>(gb_manuname, 8, 24, 353, 21);
    GroupBox6 = AddGroupBox(this, "Portrait Number:", 16, 80, 105, 49);
    e_portrait = Place<TEdit>(GroupBox6, 8, 18, 89, 21);
    e_portrait->SetText("0");
}

void TForm1::CreateFileDialogs()
{
    od_openscript = new TOpenDialog(this);
    od_openscript->SetFilter(ScriptFileFilter);
    od_openscript->SetDefaultExt(ScriptFileExtension);
    // Open needs an existing path and file, so LoadFile is only given a name the dialog found.
    od_openscript->SetOptions(ofHideReadOnly | ofPathMustExist | ofFileMustExist);
    sd_savescript = new TSaveDialog(this);
    sd_savescript->SetFilter(ScriptFileFilter);
    sd_savescript->SetDefaultExt(ScriptFileExtension);
    // Save asks before it overwrites an existing file.
    sd_savescript->SetOptions(ofOverwritePrompt | ofHideReadOnly | ofPathMustExist);
}

void TForm1::BindHandlers()
{
    btn_savemanu->OnClick = Bind(this, &TForm1::btn_savemanuClick);
    btn_openmanu->OnClick = Bind(this, &TForm1::btn_openmanuClick);
    btn_clearmanu->OnClick = Bind(this, &TForm1::btn_clearmanuClick);
    btn_startnode->OnClick = Bind(this, &TForm1::btn_startnodeClick);
    tv_manuscript->OnClick = Bind(this, &TForm1::tv_manuscriptClick);
    PageControl1->OnChange = Bind(this, &TForm1::PageControl1Change);
    e_shopname->OnChange = Bind(this, &TForm1::e_shopnameChange);
    e_scriptname->OnChange = Bind(this, &TForm1::e_scriptnameChange);
    e_portrait->OnChange = Bind(this, &TForm1::e_portraitChange);
    BindNodePageHandlers();
}

// Both the links and the items are cleared before anything is added, so no stale link can pair
// with a new item. The root is numbered 0; a chat box root with id 1 shows as "0: Chat Options
// <1>".
void TForm1::RebuildTree()
{
    TreeLinks.clear();
    tv_manuscript->Items().Clear();
    if (Manuscript && Manuscript->GetRootNode())
        AddNodeToTree(Manuscript->GetRootNode(), nullptr, 0);
}

// Depth first with an explicit stack, each follow-up's subtree before the
// next follow-up, so a chain of any depth is safe.
void TForm1::AddNodeToTree(AChatNode* node, TTreeNode* parent, int index)
{
    // An item still to be added: its node, the tree item it goes under and its slot number.
    struct SPending {
        AChatNode* Node;
        TTreeNode* Parent;
        int Index;
    };
    if (!node)
        return;
    // Seeded with the starting node alone; the loop adds one item per pop.
    std::vector<SPending> pending{{node, parent, index}};
    while (!pending.empty()) {
        const SPending next = pending.back();
        pending.pop_back();
        TTreeNode* item =
            tv_manuscript->Items().AddChild(next.Parent, IntToStr(next.Index) + ": " + GetNodeCaption(next.Node));
        // Each added item gets a link, in the order the items are made.
        TreeLinks.push_back({item, next.Node});
        bool hasChildren = false;
        const std::vector<SFollowUp> followUps = FollowUpsOf(next.Node);
        // Follow-ups are pushed last to first so the first one is popped next. For answers A (1)
        // and B (2), B is pushed and then A, so A's whole subtree is added before B.
        for (auto it = followUps.rbegin(); it != followUps.rend(); ++it) {
            if (it->Node)
                pending.push_back({it->Node, item, it->Index});
            // Only a non-null follow-up marks the item as having children.
            hasChildren = hasChildren || it->Node;
        }
        // Opening an item without children would show nothing; the tree
        // opens items only down to its depth limit.
        if (hasChildren)
            item->Expand(false);
    }
}

std::string TForm1::GetNodeCaption(AChatNode* node) const
{
    if (!node)
        return "n/a";
    // For example, a give coins node with id 12 gives "Give Coins <12>".
    return CaptionText(*node) + " <" + IntToStr(node->GetId()) + ">";
}

// Linear search over TreeLinks. An item with no link gives nullptr.
AChatNode* TForm1::FindChatNode(const TTreeNode* item) const
{
    for (const SChatTreeLink& link : TreeLinks) {
        if (link.TreeItem == item)
            return link.Node;
    }
    return nullptr;
}

// The tree holds at most one selected item.
TTreeNode* TForm1::GetSelectedTreeItem() const
{
    return tv_manuscript->Selected();
}

// Fills the three edits from the manuscript. Updating is held, so the change handlers that SetText
// fires store nothing back.
void TForm1::ShowManuscriptInfo()
{
    if (!Manuscript)
        return;
    UpdatingScope updating(Updating);
    e_scriptname->SetText(Manuscript->GetName());
    e_portrait->SetText(IntToStr(Manuscript->GetPortrait()));
    e_shopname->SetText(Manuscript->GetShopName());
}

void TForm1::DiscardManuscript()
{
    TreeLinks.clear();
    tv_manuscript->Items().Clear();
    // CurrentNode points into the manuscript, so it is dropped together with it.
    CurrentNode = nullptr;
    delete Manuscript;
    Manuscript = nullptr;
}

// The new manuscript is also handed to the node type chooser, so the chooser works on the
// manuscript the form now holds.
void TForm1::ReplaceManuscript(CChatManuscript* manuscript)
{
    DiscardManuscript();
    Manuscript = manuscript;
    NodeTypeDlg->Manuscript = Manuscript;
}

bool TForm1::ChooseRootNode()
{
    return NodeTypeDlg->ChooseNode(Manuscript->GetRootNode(), [this](AChatNode* chosen, bool freeOld) {
        // CurrentNode is dropped before the root changes, because with freeOld set the old root,
        // and with it the node being shown, may be freed.
        CurrentNode = nullptr;
        Manuscript->SetRootNode(chosen, freeOld);
        // Reading the root back tells the chooser whether SetRootNode accepted the node.
        return Manuscript->GetRootNode() == chosen;
    });
}

// The fresh manuscript is in place before the chooser runs. The tree is rebuilt and the edits
// refilled whether or not a root was chosen.
void TForm1::btn_clearmanuClick(TObject*)
{
    ReplaceManuscript(new CChatManuscript);
    ChooseRootNode();
    RebuildTree();
    ShowManuscriptInfo();
}

// A failed read changes nothing: the file is read into a manuscript of its
// own, which replaces the current one only when it was read whole.
void TForm1::btn_openmanuClick(TObject*)
{
    if (!od_openscript->Execute())
        return;
    auto read = std::make_unique<CChatManuscript>();
    const EFileResult result = read->LoadFile(od_openscript->FileName().c_str());
    ShowFileResult(result, OpenMessages);
    if (result != EFileResult::Done)
        return;
    // release hands ownership to the form. On any earlier return, the unique_ptr frees the
    // manuscript that failed to load.
    ReplaceManuscript(read.release());
    RebuildTree();
    ShowManuscriptInfo();
}

void TForm1::btn_savemanuClick(TObject*)
{
    // With no manuscript there is nothing to save, so the save dialog never opens.
    if (!Manuscript) {
        Application.MessageBox("You haven't loaded a script yet", "Error", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!sd_savescript->Execute())
        return;
    ShowFileResult(Manuscript->SaveFile(sd_savescript->FileName().c_str()), SaveMessages);
}

void TForm1::btn_startnodeClick(TObject*)
{
    if (!Manuscript)
        return;
    // The tree is rebuilt only when the chooser made a choice, so a cancel leaves the tree and its
    // selection as they are.
    if (ChooseRootNode())
        RebuildTree();
}

void TForm1::e_scriptnameChange(TObject*)
{
    // Each edit writes at once. The Updating check stops the values ShowManuscriptInfo fills in
    // from being written back.
    if (!Manuscript || Updating)
        return;
    Manuscript->SetName(e_scriptname->Text().c_str());
}

void TForm1::e_portraitChange(TObject*)
{
    if (!Manuscript || Updating)
        return;
    Manuscript->SetPortrait(TextToInt(e_portrait->Text()));
}

void TForm1::e_shopnameChange(TObject*)
{
    if (!Manuscript || Updating)
        return;
    Manuscript->SetShopName(e_shopname->Text().c_str());
}

void TForm1::PageControl1Change(TObject*) {}

void TForm1::tv_manuscriptClick(TObject*)
{
    if (!Manuscript)
        return;
    // A click that finds no link leaves CurrentNode null and the page as it was.
    CurrentNode = FindChatNode(GetSelectedTreeItem());
    if (CurrentNode)
        ShowCurrentNode();
}

/*
 * Builds the node type chooser from tables and runs one choice for one place of the tree. Each row
 * of the button table names the member that receives a button, its caption, position and click
 * handler, so the constructor creates every button first and binds the handlers afterwards;
 * description labels and separator lines come from their own tables. A type button puts a fresh
 * node in SelectedNode and closes with OK, while Save moves the place's node into a one-slot store
 * and Load takes it back out. ChooseNode wraps one showing: it hands the result to the caller's
 * place function, then frees or re-stores whatever the place refused.
 */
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

#include <utility>

using namespace Windowing;
using namespace RpgSystem;

TNodeTypeDlg* NodeTypeDlg = nullptr;

namespace {

// The right column starts 336 pixels past the left one, room for a 105-wide button plus its
// 209-wide description at offset 112 (8 + 112 + 209 = 329, before 344).
constexpr int LeftColumn = 8;
constexpr int RightColumn = 344;
constexpr int ButtonWidth = 105;
// Descriptions begin 7 pixels past the button's right edge (105 + 7 = 112); a right-column label
// spans 456 to 665, inside the 674-wide client area.
constexpr int DescriptionOffset = 112;
constexpr int DescriptionWidth = 209;
constexpr int ButtonHeight = 25;
// The flat height lets Trade, Craft and Item Storage stack 20 pixels apart at tops 128, 148 and
// 168, leaving 3 pixels between them (128 + 17 = 145).
constexpr int FlatButtonHeight = 17;

// One row per button: which member receives the created button, where it goes, and which member
// function its click calls.
struct SNodeButton {
    // Pointer to a TButton* member, so one loop can store each created button in its own field and
    // a later loop can reach it again.
    TButton* TNodeTypeDlg::*Button;
    const char* Caption;
    int Left;
    int Top;
    int Height;
    // Bound only after every button exists; see BindHandlers.
    void (TNodeTypeDlg::*Handler)(TObject*);
};

// In tab order.
const SNodeButton NodeButtons[] = {
    {&TNodeTypeDlg::btn_nullnode, "NULL (Delete)", LeftColumn, 8, ButtonHeight, &TNodeTypeDlg::btn_nullnodeClick},
    {&TNodeTypeDlg::btn_chatnode, "Chat Node", LeftColumn, 56, ButtonHeight, &TNodeTypeDlg::btn_chatnodeClick},
    {&TNodeTypeDlg::btn_tradenode, "Trade Node", LeftColumn, 128, FlatButtonHeight,
     &TNodeTypeDlg::btn_tradenodeClick},
    {&TNodeTypeDlg::btn_testattrnode, "Default Test", LeftColumn, 208, ButtonHeight,
     &TNodeTypeDlg::btn_testattrnodeClick},
    {&TNodeTypeDlg::btn_giveexpnode, "Give Experience", RightColumn, 8, ButtonHeight,
     &TNodeTypeDlg::btn_giveexpnodeClick},
    {&TNodeTypeDlg::btn_givecoinsnode, "Give Coins", RightColumn, 48, ButtonHeight,
     &TNodeTypeDlg::btn_givecoinsnodeClick},
    {&TNodeTypeDlg::btn_giveitemnode, "Give Item", RightColumn, 88, ButtonHeight,
     &TNodeTypeDlg::btn_giveitemnodeClick},
    {&TNodeTypeDlg::btn_takecoinsnode, "Take Coins", RightColumn, 144, ButtonHeight,
     &TNodeTypeDlg::btn_takecoinsnodeClick},
    {&TNodeTypeDlg::btn_takeitemnode, "Take Item", RightColumn, 184, ButtonHeight,
     &TNodeTypeDlg::btn_takeitemnodeClick},
    {&TNodeTypeDlg::btn_setquestnode, "Set Quest State", RightColumn, 224, ButtonHeight,
     &TNodeTypeDlg::btn_setquestnodeClick},
    {&TNodeTypeDlg::btn_savenode, "Save Node", LeftColumn, 328, ButtonHeight, &TNodeTypeDlg::btn_savenodeClick},
    {&TNodeTypeDlg::btn_loadnode, "Load Node", LeftColumn, 384, ButtonHeight, &TNodeTypeDlg::btn_loadnodeClick},
    {&TNodeTypeDlg::btn_teleport, "Teleport", RightColumn, 304, ButtonHeight, &TNodeTypeDlg::btn_teleportClick},
    {&TNodeTypeDlg::btn_setspawn, "Set Spawnpoint", RightColumn, 344, ButtonHeight,
     &TNodeTypeDlg::btn_setspawnClick},
    {&TNodeTypeDlg::btn_sendmessage, "Send Message", RightColumn, 384, ButtonHeight,
     &TNodeTypeDlg::btn_sendmessageClick},
    {&TNodeTypeDlg::btn_jumpnode, "Jump Node", RightColumn, 480, ButtonHeight, &TNodeTypeDlg::btn_jumpnodeClick},
    {&TNodeTypeDlg::btn_escortnode, "Escort Node", LeftColumn, 256, ButtonHeight,
     &TNodeTypeDlg::btn_escortnodeClick},
    {&TNodeTypeDlg::btn_actobj, "Activate Objective", RightColumn, 424, ButtonHeight,
     &TNodeTypeDlg::btn_actobjClick},
    {&TNodeTypeDlg::btn_craftnode, "Craft Node", LeftColumn, 148, FlatButtonHeight,
     &TNodeTypeDlg::btn_craftnodeClick},
    {&TNodeTypeDlg::btn_itemstoragenode, "Item Storage Node", LeftColumn, 168, FlatButtonHeight,
     &TNodeTypeDlg::btn_itemstoragenodeClick},
};

// Anchors a description label at its button's column and top, so the text sits beside the button
// it explains once DescriptionOffset is added.
struct SDescription {
    int Left;
    int Top;
    const char* Text;
};

// Left and Top repeat the values of the button each text belongs to; the offset is added when the
// label is placed.
const SDescription Descriptions[] = {
    {LeftColumn, 8, "Removes the current node."},
    {LeftColumn, 56,
     "This is the main information node. Displays a text message to the player and can have up to 6 different "
     "sub-nodes (answers)."},
    {LeftColumn, 128,
     "This node creates a trade dialog for the player. Trade nodes have no followups, so the conversation always "
     "ends here."},
    {LeftColumn, 208, "This is a two-split boolean test node (true or false) that tests a lot of different things..."},
    {LeftColumn, 256,
     "This is a node that breaks the chat tree and makes the NPC follow the character around to a specific area."},
    {LeftColumn, 328,
     "This button returns NULL but saves the node for later use. Used to \"move\" nodes in the tree."},
    {LeftColumn, 384, "This button restores a node previously saved."},
    {RightColumn, 8, "This node adds experience points to the character."},
    {RightColumn, 48, "This node adds coins of a certain type  points to the character."},
    {RightColumn, 88,
     "This node adds an item to the character's backpack. The item is dropped on the ground if there are no free "
     "slots."},
    {RightColumn, 144, "This node removes coins of a specified type from the character."},
    {RightColumn, 184, "This node removes a specified item from the character's backpack."},
    {RightColumn, 224,
     "This node sets a quest state. If the character doesn't have the quest in its list, the quest will be added "
     "(usually when a quest should be started)."},
    {RightColumn, 304, "Transports the character to a given world coordinate."},
    {RightColumn, 344, "Sets the character's respawn point to his current position."},
    {RightColumn, 384, "Sends a message to the player's chat textbox."},
    {RightColumn, 424, "Activates a hidden objective of a quest."},
    {RightColumn, 480, "\"Jumps\" to a different node in the chat-tree."},
};

// Horizontal lines between the groups of buttons: left, top.
const std::pair<int, int> Bevels[] = {
    {LeftColumn, 44}, {LeftColumn, 196}, {LeftColumn, 316}, {RightColumn, 464},
};

}  // namespace

// No button is the default or the cancel button: Escape does nothing, and
// only the close box leaves without a choice.
TNodeTypeDlg::TNodeTypeDlg()
{
    SetCaption("Select Node Type");
    SetBorderStyle(bsDialog);
    SetClientSize(674, 593);
    // Buttons must exist before BindHandlers dereferences their member pointers, so this order
    // cannot be swapped.
    CreateButtons();
    CreateDescriptions();
    BindHandlers();
}

TNodeTypeDlg::~TNodeTypeDlg()
{
    // The dialog owns the stored node; nodes handed out through SelectedNode belong to the caller.
    delete SavedNode;
}

void TNodeTypeDlg::CreateButtons()
{
    for (const SNodeButton& row : NodeButtons)
        this->*row.Button = AddButton(this, row.Caption, row.Left, row.Top, ButtonWidth, row.Height);
    // The store starts empty, so Load starts disabled; from here on Load is enabled exactly while
    // SavedNode holds a node (Save and a refused load enable it, Load disables it).
    btn_loadnode->SetEnabled(false);
}

void TNodeTypeDlg::CreateDescriptions()
{
    for (const SDescription& row : Descriptions) {
        // No pointer to these labels is kept, so their text stays as set here for the life of the
        // dialog.
        auto* label = new TLabel(this);
        label->SetWordWrap(true);
        // Height 13 is one text line; the first left row, for example, sits at 120,8 and is 209
        // wide, ending at 329.
        label->SetBounds(row.Left + DescriptionOffset, row.Top, DescriptionWidth, 13);
        label->SetCaption(row.Text);
    }
    for (const auto& [left, top] : Bevels) {
        // Each line is 321 wide (112 + 209), spanning button and description of its column: 8 to
        // 329 on the left, 344 to 665 on the right.
        auto* bevel = Place<TBevel>(this, left, top, DescriptionOffset + DescriptionWidth, 2);
        bevel->SetShape(bsTopLine);
    }
}

void TNodeTypeDlg::BindHandlers()
{
    for (const SNodeButton& row : NodeButtons)
        (this->*row.Button)->OnClick = Bind(this, row.Handler);
}

// Returns only whether OK was pressed, not whether the place took the node.
bool TNodeTypeDlg::ChooseNode(AChatNode* current, const std::function<bool(AChatNode*, bool)>& place)
{
    // Save reads the place's current node from here; after a close without OK it is simply cleared
    // below.
    SelectedNode = current;
    // Snapshot taken before showing because Load empties SavedNode; a refused node equal to it
    // came from the store.
    AChatNode* const stored = SavedNode;
    const bool chosen = ShowModal() == mrOk;
    AChatNode* node = std::exchange(SelectedNode, nullptr);
    // The place is asked only after OK. Nothing is left to dispose of when the place accepted, or
    // when the node is null (after Save, or the NULL button); the place itself handles its old
    // node by the freeOld flag.
    if (!chosen || place(node, DeleteOldNode) || !node)
        return chosen;
    // A refused loaded node goes back into the store, which Load emptied, and Load is enabled
    // again; any other refused node was freshly made here and is freed.
    if (node == stored) {
        SavedNode = node;
        btn_loadnode->SetEnabled(true);
    } else {
        delete node;
    }
    return chosen;
}

void TNodeTypeDlg::PickType(int type)
{
    // The place receives whatever CreateNode returns, null included, and is told to free its old
    // node because that node is being replaced.
    SelectedNode = AChatNode::CreateNode(type, Manuscript);
    DeleteOldNode = true;
    SetModalResult(mrOk);
}

void TNodeTypeDlg::btn_savenodeClick(TObject*)
{
    // An empty place has nothing to save: the click is ignored and the dialog stays open.
    if (!SelectedNode)
        return;
    // The store holds one node, so an earlier saved node is freed and lost.
    delete SavedNode;
    SavedNode = std::exchange(SelectedNode, nullptr);
    btn_loadnode->SetEnabled(true);
    // The old node now lives in the store, so the place must not free it; the place receives null
    // through SelectedNode.
    DeleteOldNode = false;
    SetModalResult(mrOk);
}

// The stored subtree may come from a manuscript that is gone: it joins this
// one with its ids, and the counter moves past them.
void TNodeTypeDlg::btn_loadnodeClick(TObject*)
{
    // Load is enabled only while the store holds a node, so SelectedNode is non-null here and the
    // store is left empty.
    SelectedNode = std::exchange(SavedNode, nullptr);
    // Adoption is skipped when no manuscript is set.
    if (Manuscript)
        Manuscript->AdoptNodes(SelectedNode);
    btn_loadnode->SetEnabled(false);
    // The loaded node replaces the place's node, which the place frees; if the place refuses it,
    // ChooseNode returns it to the store.
    DeleteOldNode = true;
    SetModalResult(mrOk);
}

// Each type button maps to one node type id; NULL leaves the place empty while still freeing its
// old node.
void TNodeTypeDlg::btn_nullnodeClick(TObject*) { PickType(AChatNode::NoNode); }
void TNodeTypeDlg::btn_chatnodeClick(TObject*) { PickType(CChatBoxNode::TypeId); }
void TNodeTypeDlg::btn_tradenodeClick(TObject*) { PickType(CTradeNode::TypeId); }
void TNodeTypeDlg::btn_craftnodeClick(TObject*) { PickType(CCraftNode::TypeId); }
void TNodeTypeDlg::btn_itemstoragenodeClick(TObject*) { PickType(CStorageNode::TypeId); }
void TNodeTypeDlg::btn_testattrnodeClick(TObject*) { PickType(CTestNode::TypeId); }
void TNodeTypeDlg::btn_escortnodeClick(TObject*) { PickType(CEscortNode::TypeId); }
void TNodeTypeDlg::btn_giveexpnodeClick(TObject*) { PickType(CGiveExpNode::TypeId); }
void TNodeTypeDlg::btn_givecoinsnodeClick(TObject*) { PickType(CGiveCoinsNode::TypeId); }
void TNodeTypeDlg::btn_giveitemnodeClick(TObject*) { PickType(CGiveItemNode::TypeId); }
void TNodeTypeDlg::btn_takecoinsnodeClick(TObject*) { PickType(CTakeCoinsNode::TypeId); }
void TNodeTypeDlg::btn_takeitemnodeClick(TObject*) { PickType(CTakeItemNode::TypeId); }
void TNodeTypeDlg::btn_setquestnodeClick(TObject*) { PickType(CSetQuestStateNode::TypeId); }
void TNodeTypeDlg::btn_teleportClick(TObject*) { PickType(CTeleportNode::TypeId); }
void TNodeTypeDlg::btn_setspawnClick(TObject*) { PickType(CSetSpawnNode::TypeId); }
void TNodeTypeDlg::btn_sendmessageClick(TObject*) { PickType(CSendMessageNode::TypeId); }
void TNodeTypeDlg::btn_actobjClick(TObject*) { PickType(CActivateObjectiveNode::TypeId); }
void TNodeTypeDlg::btn_jumpnodeClick(TObject*) { PickType(CJumpNode::TypeId); }

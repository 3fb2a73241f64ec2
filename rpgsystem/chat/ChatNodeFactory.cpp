// AChatNode::CreateNode: the table of type ids, kept apart from the node
// base so that the base knows none of the node kinds.

#include "rpgsystem/chat/ActivateObjectiveNode.h"
#include "rpgsystem/chat/ChatBoxNode.h"
#include "rpgsystem/chat/ChatManuscript.h"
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

namespace RpgSystem {

namespace {

// Returns a new node of the kind that owns the type id, or nullptr for any id not listed. Each
// label is a class's TypeId constant, so two classes sharing an id would not compile here.
AChatNode* NewNodeOfType(int type)
{
    switch (type) {
    case CChatBoxNode::TypeId: return new CChatBoxNode;
    case CTradeNode::TypeId: return new CTradeNode;
    case CCraftNode::TypeId: return new CCraftNode;
    case CStorageNode::TypeId: return new CStorageNode;
    // The current test id 19 and the older form ids 20 to 23 all build a CTestNode; the id passed
    // in tells it which stored form its reader should expect.
    case CTestNode::TypeId:
    case CTestNode::AttributeFormType:
    case CTestNode::QuestStateFormType:
    case CTestNode::ItemFormType:
    case CTestNode::CoinFormType: return new CTestNode(type);
    case CEscortNode::TypeId: return new CEscortNode;
    case CGiveExpNode::TypeId: return new CGiveExpNode;
    case CGiveCoinsNode::TypeId: return new CGiveCoinsNode;
    case CGiveItemNode::TypeId: return new CGiveItemNode;
    case CTakeCoinsNode::TypeId: return new CTakeCoinsNode;
    case CTakeItemNode::TypeId: return new CTakeItemNode;
    case CSetQuestStateNode::TypeId: return new CSetQuestStateNode;
    case CTeleportNode::TypeId: return new CTeleportNode;
    case CSetSpawnNode::TypeId: return new CSetSpawnNode;
    case CSendMessageNode::TypeId: return new CSendMessageNode;
    case CActivateObjectiveNode::TypeId: return new CActivateObjectiveNode;
    case CJumpNode::TypeId: return new CJumpNode;
    default: return nullptr;
    }
}

}  // namespace

// Builds the node and, only when both it and a manuscript exist, hands it the manuscript and that
// manuscript's next node id; an unknown id returns nullptr without drawing an id, and a null
// manuscript leaves the node unattached.
AChatNode* AChatNode::CreateNode(int type, CChatManuscript* manuscript)
{
    AChatNode* node = NewNodeOfType(type);
    if (node && manuscript)
        node->SetManuscript(manuscript, manuscript->NextNodeId());
    return node;
}

}  // namespace RpgSystem

#pragma once

#include "rpgsystem/chat/ChatManuscript.h"
#include "rpgsystem/chat/ChatNode.h"
#include "windowing/Windowing.h"

#include <functional>

// The dialog through which every place of the manuscript tree (the root or
// one follow-up link) gets its node: a fresh node of a chosen type, none,
// or the node kept in its one-node store. Save Node moves the node at the
// place, with its subtree, into the store; Load Node hands it out again.
class TNodeTypeDlg : public Windowing::TForm {
public:
    TNodeTypeDlg();
    ~TNodeTypeDlg() override;

    // In: the node now at the place. Out, after OK: the node to put there.
    RpgSystem::AChatNode* SelectedNode = nullptr;
    // Numbers the nodes the dialog makes; not owned.
    RpgSystem::CChatManuscript* Manuscript = nullptr;
    // After OK: whether the caller frees the node that was at the place.
    bool DeleteOldNode = false;

    const RpgSystem::AChatNode* GetSavedNode() const { return SavedNode; }

    // The protocol of a place: shows the dialog for the node now there; on
    // OK hands the chosen node and whether to free the old one to `place`,
    // which answers whether the place now holds it, then forgets the chosen
    // node. A node the place refused is freed, or kept again when it came
    // from the store. False when the window was closed.
    bool ChooseNode(RpgSystem::AChatNode* current,
                    const std::function<bool(RpgSystem::AChatNode* chosen, bool freeOld)>& place);

    Windowing::TButton* btn_nullnode;
    Windowing::TButton* btn_chatnode;
    Windowing::TButton* btn_tradenode;
    Windowing::TButton* btn_testattrnode;
    Windowing::TButton* btn_giveexpnode;
    Windowing::TButton* btn_givecoinsnode;
    Windowing::TButton* btn_giveitemnode;
    Windowing::TButton* btn_takecoinsnode;
    Windowing::TButton* btn_takeitemnode;
    Windowing::TButton* btn_setquestnode;
    Windowing::TButton* btn_savenode;
    Windowing::TButton* btn_loadnode;
    Windowing::TButton* btn_teleport;
    Windowing::TButton* btn_setspawn;
    Windowing::TButton* btn_sendmessage;
    Windowing::TButton* btn_jumpnode;
    Windowing::TButton* btn_escortnode;
    Windowing::TButton* btn_actobj;
    Windowing::TButton* btn_craftnode;
    Windowing::TButton* btn_itemstoragenode;

    void btn_nullnodeClick(Windowing::TObject* Sender);
    void btn_chatnodeClick(Windowing::TObject* Sender);
    void btn_tradenodeClick(Windowing::TObject* Sender);
    void btn_craftnodeClick(Windowing::TObject* Sender);
    void btn_itemstoragenodeClick(Windowing::TObject* Sender);
    void btn_testattrnodeClick(Windowing::TObject* Sender);
    void btn_escortnodeClick(Windowing::TObject* Sender);
    void btn_giveexpnodeClick(Windowing::TObject* Sender);
    void btn_givecoinsnodeClick(Windowing::TObject* Sender);
    void btn_giveitemnodeClick(Windowing::TObject* Sender);
    void btn_takecoinsnodeClick(Windowing::TObject* Sender);
    void btn_takeitemnodeClick(Windowing::TObject* Sender);
    void btn_setquestnodeClick(Windowing::TObject* Sender);
    void btn_teleportClick(Windowing::TObject* Sender);
    void btn_setspawnClick(Windowing::TObject* Sender);
    void btn_sendmessageClick(Windowing::TObject* Sender);
    void btn_actobjClick(Windowing::TObject* Sender);
    void btn_jumpnodeClick(Windowing::TObject* Sender);
    void btn_savenodeClick(Windowing::TObject* Sender);
    void btn_loadnodeClick(Windowing::TObject* Sender);

private:
    void CreateButtons();
    void CreateDescriptions();
    void BindHandlers();
    // A fresh node of `type` (none for -1) for the place; closes with OK.
    void PickType(int type);

    RpgSystem::AChatNode* SavedNode = nullptr;
};

extern TNodeTypeDlg* NodeTypeDlg;

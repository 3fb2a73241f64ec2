#pragma once

#include "basic/RecordFile.h"
#include "rpgsystem/chat/ChatManuscript.h"
#include "rpgsystem/chat/ChatNode.h"
#include "windowing/Windowing.h"

#include <string>
#include <vector>

// One item of the manuscript tree and the node that it shows.
struct SChatTreeLink {
    Windowing::TTreeNode* TreeItem;
    RpgSystem::AChatNode* Node;
};

// Palavera's window: the manuscript tree, the page of the node clicked in
// it, and the manuscript's commands, name, portrait and shop name. Every
// edit goes straight into the manuscript in memory; only Save writes a file.
class TForm1 : public Windowing::TForm {
public:
    // Items deeper than this start collapsed: Qt cannot lay out a shown
    // tree whose expanded levels go tens of thousands deep.
    static constexpr int ExpandedDepthLimit = 1000;

    TForm1();
    ~TForm1() override;

    const RpgSystem::CChatManuscript* GetManuscript() const { return Manuscript; }
    RpgSystem::AChatNode* GetCurrentNode() const { return CurrentNode; }
    const std::vector<SChatTreeLink>& GetTreeLinks() const { return TreeLinks; }

    Windowing::TGroupBox* gb_main;
    Windowing::TButton* btn_savemanu;
    Windowing::TButton* btn_openmanu;
    Windowing::TButton* btn_clearmanu;
    Windowing::TBevel* Bevel1;
    Windowing::TButton* btn_startnode;
    Windowing::TGroupBox* gb_overview;
    Windowing::TTreeView* tv_manuscript;
    Windowing::TGroupBox* gb_node;
    Windowing::TPageControl* PageControl1;
    Windowing::TTabSheet* tb_chatoptions;
    Windowing::TTabSheet* ts_testnode;
    Windowing::TTabSheet* ts_trade;
    Windowing::TTabSheet* ts_giveexp;
    Windowing::TTabSheet* ts_givecoins;
    Windowing::TTabSheet* ts_giveitem;
    Windowing::TTabSheet* ts_takecoins;
    Windowing::TTabSheet* ts_takeitem;
    Windowing::TTabSheet* ts_setqueststate;
    Windowing::TTabSheet* ts_teleport;
    Windowing::TTabSheet* ts_setspawnpoint;
    Windowing::TTabSheet* ts_sendmessage;
    Windowing::TTabSheet* ts_jumpnode;
    Windowing::TTabSheet* ts_escortnode;
    Windowing::TTabSheet* ts_activateobjective;
    Windowing::TTabSheet* ts_craft;
    Windowing::TTabSheet* ts_itemstorage;
    Windowing::TGroupBox* gb_shopinfo;
    Windowing::TEdit* e_shopname;
    Windowing::TGroupBox* gb_manuname;
    Windowing::TEdit* e_scriptname;
    Windowing::TGroupBox* GroupBox6;
    Windowing::TEdit* e_portrait;
    Windowing::TOpenDialog* od_openscript;
    Windowing::TSaveDialog* sd_savescript;

    void RebuildTree();
    // Adds the node's item under `parent` (nullptr: the top-level item),
    // numbered `index`, then its subtree; items within the depth limit open.
    void AddNodeToTree(RpgSystem::AChatNode* node, Windowing::TTreeNode* parent, int index);
    // The node's caption with its id, or "n/a" for no node.
    std::string GetNodeCaption(RpgSystem::AChatNode* node) const;
    RpgSystem::AChatNode* FindChatNode(const Windowing::TTreeNode* item) const;
    Windowing::TTreeNode* GetSelectedTreeItem() const;
    void ShowManuscriptInfo();

    void btn_clearmanuClick(Windowing::TObject* Sender);
    void btn_openmanuClick(Windowing::TObject* Sender);
    void btn_savemanuClick(Windowing::TObject* Sender);
    void btn_startnodeClick(Windowing::TObject* Sender);
    void e_scriptnameChange(Windowing::TObject* Sender);
    void e_portraitChange(Windowing::TObject* Sender);
    void e_shopnameChange(Windowing::TObject* Sender);
    void PageControl1Change(Windowing::TObject* Sender);
    void tv_manuscriptClick(Windowing::TObject* Sender);

private:
    void CreateCommandControls();
    void CreateTreeView();
    void CreateNodePageControl();
    void CreateManuscriptEdits();
    void CreateFileDialogs();
    void BindHandlers();

    // The controls of the node pages and their handlers (ChatMainPages.cpp).
    void CreateNodePages();
    void BindNodePageHandlers();
    // Brings the page of CurrentNode's kind to the front and fills it.
    void ShowCurrentNode();

    // Empties the tree before the manuscript it shows goes.
    void DiscardManuscript();
    void ReplaceManuscript(RpgSystem::CChatManuscript* manuscript);
    // Asks the node type chooser for the root; true when it chose.
    bool ChooseRootNode();

    RpgSystem::CChatManuscript* Manuscript = nullptr;
    RpgSystem::AChatNode* CurrentNode = nullptr;
    bool Updating = false;
    std::vector<SChatTreeLink> TreeLinks;
};

extern TForm1* Form1;

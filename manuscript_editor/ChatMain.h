/*
 * Declares the editor's main window. It holds the manuscript being edited, the node being shown
 * and a list that pairs each tree item with its node. The public fields are the window's controls:
 * the Create methods make them, and the source files' tables reach many of them through member
 * pointers. The public handlers are what BindHandlers and BindNodePageHandlers attach. Private
 * helpers build the pages, fill them from CurrentNode and store edits back through EditedNode,
 * which refuses while Updating is set or when the node is not of the page's kind.
 */
#pragma once

#include "basic/RecordFile.h"
#include "rpgsystem/chat/ChatManuscript.h"
#include "rpgsystem/chat/ChatNode.h"
#include "rpgsystem/chat/TestParams.h"
#include "windowing/Windowing.h"

#include <string>
#include <vector>

// One item of the manuscript tree and the node that it shows.
struct SChatTreeLink {
    // Points into the tree view; it is valid only until the next RebuildTree or DiscardManuscript
    // clears the items.
    Windowing::TTreeNode* TreeItem;
    // Not owned; the node belongs to the manuscript.
    RpgSystem::AChatNode* Node;
};

// Palavera's window: the manuscript tree, the page of the node clicked in
// it, and the manuscript's commands, name, portrait and shop name. Every
// edit goes straight into the manuscript in memory; only Save writes a file.
class TForm1 : public Windowing::TForm {
public:
    TForm1();
    ~TForm1() override;

    // Read-only access for other units; the form keeps ownership.
    const RpgSystem::CChatManuscript* GetManuscript() const { return Manuscript; }
    RpgSystem::AChatNode* GetCurrentNode() const { return CurrentNode; }
    // One link per tree item, in the order AddNodeToTree made them.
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
    // Holds one tab sheet per node kind, made from the Sheets table.
    Windowing::TPageControl* PageControl1;
    // The sheets are set by member pointer from the Sheets table, and NodePages maps each one to a
    // node TypeId.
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

    // The "Current Node" pages (ChatMainPages.cpp), page by page.
    Windowing::TLabel* l_chatoptionstext;
    Windowing::TButton* btn_chatoptionssetnpctext;
    // Six answer rows follow, each an edit, a follow-up button and a label. They are numbered 0 to
    // 5, the answer index used by StoreAnswer and the Answer links.
    Windowing::TEdit* e_chatanswer0;
    Windowing::TButton* btn_setchatnode0;
    Windowing::TLabel* l_chatnode0;
    Windowing::TEdit* e_chatanswer1;
    Windowing::TButton* btn_setchatnode1;
    Windowing::TLabel* l_chatnode1;
    Windowing::TEdit* e_chatanswer2;
    Windowing::TButton* btn_setchatnode2;
    Windowing::TLabel* l_chatnode2;
    Windowing::TEdit* e_chatanswer3;
    Windowing::TButton* btn_setchatnode3;
    Windowing::TLabel* l_chatnode3;
    Windowing::TEdit* e_chatanswer4;
    Windowing::TButton* btn_setchatnode4;
    Windowing::TLabel* l_chatnode4;
    Windowing::TEdit* e_chatanswer5;
    Windowing::TButton* btn_setchatnode5;
    Windowing::TLabel* l_chatnode5;

    Windowing::TLabel* Label28;
    // The item index is STestParams::Kind, both when shown and when stored.
    Windowing::TComboBox* cmb_testnodetype;
    // The main and secondary parameters are stored as integers by StoreTestNumber.
    Windowing::TLabeledEdit* le_testmainparam;
    Windowing::TButton* btn_testmainhelp;
    Windowing::TLabeledEdit* le_testsubparam;
    Windowing::TButton* brn_testsubhelp;
    Windowing::TLabeledEdit* le_teststringparam;
    Windowing::TButton* btn_teststringhelp;
    Windowing::TLabel* Label6;
    // The test node's True link; the False link's button and label follow after Label7.
    Windowing::TButton* btn_testattrtruenode;
    Windowing::TLabel* l_testattrtruenode;
    Windowing::TLabel* Label7;
    Windowing::TButton* btn_testattrfalsenode;
    Windowing::TLabel* l_testattrfalsenode;

    // The only control on the trade page; a trade node has no values to edit.
    Windowing::TLabel* Label13;

    Windowing::TLabel* Label15;
    Windowing::TEdit* e_giveexpamount;
    Windowing::TButton* btn_giveexpnode;
    Windowing::TLabel* l_giveexpnode;

    Windowing::TLabel* Label16;
    Windowing::TEdit* e_givecoinsamount;
    Windowing::TGroupBox* GroupBox1;
    // Radio order is coin type 0, 1 and 2, both when shown and when stored.
    Windowing::TRadioButton* rb_normalcurrency;
    Windowing::TRadioButton* rb_menitcurrency;
    Windowing::TRadioButton* rb_iwidcurrency;
    Windowing::TButton* btn_givecoinsnode;
    Windowing::TLabel* l_givecoinsnode;

    Windowing::TLabel* Label17;
    Windowing::TEdit* e_giveitemname;
    Windowing::TButton* btn_giveitemnode;
    Windowing::TLabel* l_giveitemnode;

    Windowing::TLabel* Label21;
    Windowing::TEdit* e_takecoinsamount;
    Windowing::TGroupBox* GroupBox3;
    // Same coin type order as on the give coins page.
    Windowing::TRadioButton* rb_takenormalcurrency;
    Windowing::TRadioButton* rb_takemenitcurrency;
    Windowing::TRadioButton* rb_takeiwidcurrency;
    Windowing::TButton* btn_takecoinsnode;
    Windowing::TLabel* l_takecoinsnode;

    Windowing::TLabel* Label22;
    Windowing::TEdit* e_takeitemname;
    Windowing::TButton* btn_takeitemnode;
    Windowing::TLabel* l_takeitemnode;

    Windowing::TLabel* Label23;
    Windowing::TEdit* e_setquestname;
    Windowing::TGroupBox* GroupBox4;
    // Stored states are started 1, completed 2, finished 3 and failed 0.
    Windowing::TRadioButton* rb_setqueststarted;
    Windowing::TRadioButton* rb_setquestcompleted;
    Windowing::TRadioButton* rb_setquestfinished;
    Windowing::TRadioButton* rb_setquestfailed;
    Windowing::TButton* btn_setquestnode;
    Windowing::TLabel* l_setquestnode;

    Windowing::TLabel* Label1;
    Windowing::TEdit* e_teleportx;
    Windowing::TLabel* Label24;
    Windowing::TEdit* e_teleporty;
    Windowing::TButton* btn_setteleportnode;
    Windowing::TLabel* l_teleportnode;

    Windowing::TButton* btn_setspawnpointnode;
    Windowing::TLabel* l_spawnpointnode;

    Windowing::TLabel* Label25;
    // The text is shown up to CSendMessageNode::MessageWidth characters.
    Windowing::TEdit* e_sendmessage;
    Windowing::TButton* btn_setsendmessagenode;
    Windowing::TLabel* l_sendmessagenode;

    Windowing::TLabel* Label4;
    // Target node id. The tree shows a jump by this number and does not follow it.
    Windowing::TLabeledEdit* le_jumpnodetarget;

    // StoreEscortEdge writes the four edges into the area as indexes 0 to 3.
    Windowing::TLabeledEdit* le_escortleft;
    Windowing::TLabeledEdit* le_escorttop;
    Windowing::TLabeledEdit* le_escortright;
    Windowing::TLabeledEdit* le_escortbottom;
    Windowing::TLabeledEdit* le_escorttimeout;
    Windowing::TButton* btn_escorttrue;
    Windowing::TLabel* l_escorttrue;
    Windowing::TButton* btn_escortfalse;
    Windowing::TLabel* l_escortfalse;

    Windowing::TLabeledEdit* le_actobjquestname;
    Windowing::TLabeledEdit* le_actobjnum;
    Windowing::TButton* btn_actobjfollowup;
    Windowing::TLabel* l_actobjfollowup;
    Windowing::TGroupBox* GroupBox2;
    // Activate stores action 0 and Complete stores 1.
    Windowing::TRadioButton* rb_actobjactivate;
    Windowing::TRadioButton* rb_actobjcomplete;

    // Descriptions on the craft and item storage pages.
    Windowing::TLabel* Label2;
    Windowing::TLabel* Label3;

    // Clears the tree and its links, then adds the root's tree, if there is a root, as item 0.
    void RebuildTree();
    // Adds the node's item under `parent` (nullptr: the top-level item),
    // numbered `index`, then its subtree; items within the depth limit open.
    void AddNodeToTree(RpgSystem::AChatNode* node, Windowing::TTreeNode* parent, int index);
    // The node's caption with its id, or "n/a" for no node.
    std::string GetNodeCaption(RpgSystem::AChatNode* node) const;
    // The node linked to a tree item, or nullptr.
    RpgSystem::AChatNode* FindChatNode(const Windowing::TTreeNode* item) const;
    Windowing::TTreeNode* GetSelectedTreeItem() const;
    // Copies the name, portrait and shop name into their edits without storing them back.
    void ShowManuscriptInfo();

    // Command handlers. Open and save report their result in a message box; New replaces the
    // manuscript without asking.
    void btn_clearmanuClick(Windowing::TObject* Sender);
    void btn_openmanuClick(Windowing::TObject* Sender);
    void btn_savemanuClick(Windowing::TObject* Sender);
    void btn_startnodeClick(Windowing::TObject* Sender);
    // Each writes its edit's text into the manuscript at once.
    void e_scriptnameChange(Windowing::TObject* Sender);
    void e_portraitChange(Windowing::TObject* Sender);
    void e_shopnameChange(Windowing::TObject* Sender);
    void PageControl1Change(Windowing::TObject* Sender);
    // Makes the clicked item's node current and shows its page.
    void tv_manuscriptClick(Windowing::TObject* Sender);

    // Chat options.
    void e_chatanswer0Change(Windowing::TObject* Sender);
    // Each answer handler stores its edit as the answer with the same index.
    void e_chatanswer1Change(Windowing::TObject* Sender);
    void e_chatanswer2Change(Windowing::TObject* Sender);
    void e_chatanswer3Change(Windowing::TObject* Sender);
    void e_chatanswer4Change(Windowing::TObject* Sender);
    void e_chatanswer5Change(Windowing::TObject* Sender);
    // Opens the text dialog on the chat box's NPC text.
    void btn_chatoptionssetnpctextClick(Windowing::TObject* Sender);

    // Node values.
    void e_giveexpamountChange(Windowing::TObject* Sender);
    // Each stores one control into CurrentNode when it is of that page's kind; the radio handlers
    // store fixed values.
    void e_givecoinsamountChange(Windowing::TObject* Sender);
    void e_takecoinsamountChange(Windowing::TObject* Sender);
    void e_teleportxChange(Windowing::TObject* Sender);
    void e_teleportyChange(Windowing::TObject* Sender);
    void le_jumpnodetargetChange(Windowing::TObject* Sender);
    void le_escortleftChange(Windowing::TObject* Sender);
    void le_escorttopChange(Windowing::TObject* Sender);
    void le_escortrightChange(Windowing::TObject* Sender);
    void le_escortbottomChange(Windowing::TObject* Sender);
    void le_escorttimeoutChange(Windowing::TObject* Sender);
    void le_actobjnumChange(Windowing::TObject* Sender);
    void le_testmainparamChange(Windowing::TObject* Sender);
    void le_testsubparamChange(Windowing::TObject* Sender);
    void e_giveitemnameChange(Windowing::TObject* Sender);
    void e_takeitemnameChange(Windowing::TObject* Sender);
    void e_setquestnameChange(Windowing::TObject* Sender);
    void le_actobjquestnameChange(Windowing::TObject* Sender);
    void e_sendmessageChange(Windowing::TObject* Sender);
    void le_teststringparamChange(Windowing::TObject* Sender);
    void rb_normalcurrencyClick(Windowing::TObject* Sender);
    void rb_menitcurrencyClick(Windowing::TObject* Sender);
    void rb_iwidcurrencyClick(Windowing::TObject* Sender);
    void rb_takenormalcurrencyClick(Windowing::TObject* Sender);
    void rb_takemenitcurrencyClick(Windowing::TObject* Sender);
    void rb_takeiwidcurrencyClick(Windowing::TObject* Sender);
    void rb_setquestfailedClick(Windowing::TObject* Sender);
    void rb_setqueststartedClick(Windowing::TObject* Sender);
    void rb_setquestcompletedClick(Windowing::TObject* Sender);
    void rb_setquestfinishedClick(Windowing::TObject* Sender);
    void rb_actobjactivateClick(Windowing::TObject* Sender);
    void rb_actobjcompleteClick(Windowing::TObject* Sender);
    void cmb_testnodetypeChange(Windowing::TObject* Sender);
    // Show the help texts for the three test parameters.
    void btn_testmainhelpClick(Windowing::TObject* Sender);
    void brn_testsubhelpClick(Windowing::TObject* Sender);
    void btn_teststringhelpClick(Windowing::TObject* Sender);

    // Follow-up rewiring.
    void btn_setchatnode0Click(Windowing::TObject* Sender);
    // Each passes its own button to RewireFollowUp, which takes the link from FollowUpButtons.
    void btn_setchatnode1Click(Windowing::TObject* Sender);
    void btn_setchatnode2Click(Windowing::TObject* Sender);
    void btn_setchatnode3Click(Windowing::TObject* Sender);
    void btn_setchatnode4Click(Windowing::TObject* Sender);
    void btn_setchatnode5Click(Windowing::TObject* Sender);
    void btn_testattrtruenodeClick(Windowing::TObject* Sender);
    void btn_testattrfalsenodeClick(Windowing::TObject* Sender);
    void btn_escorttrueClick(Windowing::TObject* Sender);
    void btn_escortfalseClick(Windowing::TObject* Sender);
    void btn_giveexpnodeClick(Windowing::TObject* Sender);
    void btn_givecoinsnodeClick(Windowing::TObject* Sender);
    void btn_giveitemnodeClick(Windowing::TObject* Sender);
    void btn_takecoinsnodeClick(Windowing::TObject* Sender);
    void btn_takeitemnodeClick(Windowing::TObject* Sender);
    void btn_setquestnodeClick(Windowing::TObject* Sender);
    void btn_setteleportnodeClick(Windowing::TObject* Sender);
    void btn_setspawnpointnodeClick(Windowing::TObject* Sender);
    void btn_setsendmessagenodeClick(Windowing::TObject* Sender);
    void btn_actobjfollowupClick(Windowing::TObject* Sender);

private:
    // The constructor calls each of these once, in this order.
    void CreateCommandControls();
    void CreateTreeView();
    void CreateNodePageControl();
    void CreateManuscriptEdits();
    void CreateFileDialogs();
    void BindHandlers();

    // The controls of the node pages and their handlers (ChatMainPages.cpp).
    void CreateNodePages();
    // Each builds its pages' controls on the sheets that CreateNodePageControl made.
    void CreateChatOptionsPage();
    void CreateTestPage();
    void CreateActionPages();
    void CreateQuestPages();
    void CreateEscortAndJumpPages();
    // Binds every page control, including the follow-up buttons from their table.
    void BindNodePageHandlers();
    // Brings the page of CurrentNode's kind to the front and fills it.
    void ShowCurrentNode();
    // Copies the node's stored values into its page's controls; kinds with nothing to edit change
    // no control.
    void ShowNodeValues(RpgSystem::AChatNode& node);
    // Sets each follow-up label on the node's page to the caption of the linked node, or to "n/a".
    void ShowFollowUpCaptions(RpgSystem::AChatNode& node);

    // CurrentNode as a `Node`, when a handler of its page may edit it.
    template <class Node>
    Node* EditedNode() const;
    // Parses the edit's text as an int and passes it to the setter, when EditedNode allows.
    template <class Node>
    void StoreNumber(const Windowing::TEdit* edit, void (Node::*set)(int));
    // Passes the edit's text to the setter as a C string.
    template <class Node>
    void StoreText(const Windowing::TEdit* edit, void (Node::*set)(const char*));
    // Passes a fixed value to the setter.
    template <class Node>
    void StoreChoice(void (Node::*set)(int), int value);
    // Replaces one of the escort area's four edges, by index: 0 is left and 3 is bottom.
    void StoreEscortEdge(const Windowing::TEdit* edit, int edge);
    // Writes a number into one field of the test node's parameters.
    void StoreTestNumber(const Windowing::TEdit* edit, int RpgSystem::STestParams::*field);
    // Stores the edit's text as the answer with that index.
    void StoreAnswer(const Windowing::TEdit* edit, int answer);
    // Puts the node that the chooser gives on the link of `button`.
    void RewireFollowUp(const Windowing::TButton* button);

    // Empties the tree before the manuscript it shows goes.
    void DiscardManuscript();
    // Takes ownership of `manuscript` after the old one is freed.
    void ReplaceManuscript(RpgSystem::CChatManuscript* manuscript);
    // Asks the node type chooser for the root; true when it chose.
    bool ChooseRootNode();

    // Owned by the form and freed by DiscardManuscript; nullptr until New or Open.
    RpgSystem::CChatManuscript* Manuscript = nullptr;
    // Not owned; points into Manuscript and is reset to nullptr when the manuscript or its root is
    // replaced.
    RpgSystem::AChatNode* CurrentNode = nullptr;
    // True while a fill writes the controls; the handlers then store nothing.
    bool Updating = false;
    // Rebuilt with the tree; after DiscardManuscript, no link remains.
    std::vector<SChatTreeLink> TreeLinks;
};

// The main window, defined in the form's source file.
extern TForm1* Form1;

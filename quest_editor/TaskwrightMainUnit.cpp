/*
 * Builds the quest editor window in code and keeps one CQuestType in memory that every control
 * edits directly. The radio buttons choose which of the six objectives the objective controls
 * show. ShowObjective copies that objective into the controls, and RefreshAll also refreshes the
 * quest texts and the button captions. Change handlers copy control values back into the selected
 * objective, but return early while the form is filling controls itself. Load and Save go through
 * file dialogs and report the result in a message box.
 */
#include "quest_editor/TaskwrightMainUnit.h"

#include "quest_editor/ObjTypeUnit.h"
#include "rpgsystem/Names.h"
#include "windowing/FormBuilding.h"

#include <string>

using namespace Windowing;
using RpgSystem::CopyName;
using Basic::EFileResult;
using RpgSystem::SQuestObjective;

TTaskwrightForm* TaskwrightForm = nullptr;

namespace {

// The item index is the objective type.
const char* const ObjectiveTypeItems[] = {
    "Exterminate monsters of a certain type",
    "Exterminate monsters at a certain spawnpoint",
    "Fulfill a requirement (such as min level 10)",
    "Finish before timer runs out",
    "Use an item on the world",
    "Erase all monsters at a certain spawnpoint",
    "Enter a specific area",
    "Guide an NPC to a specific coordinate",
};

// The open and save dialogs share these, so both offer .quest files and add the extension when it
// is left out.
const char* const QuestFileFilter = "Quest File|*.quest";
const char* const QuestFileExtension = ".quest";

// Numbers objectives from 1 and puts a star before each one in use: index 0 in use gives "*
// Objective 1".
std::string ObjectiveCaption(int index, bool inUse)
{
    return std::string(inUse ? "* " : "") + "Objective " + std::to_string(index + 1);
}

}  // namespace

// Controls are created in tab order; handlers are bound last, so that
// setting the initial state runs none of them.
TTaskwrightForm::TTaskwrightForm()
{
    SetCaption("Ysmeral Quest Objective Editor");
    SetOuterSize(412, 367);
    CreateQuestControls();
    CreateObjectiveChoice();
    CreateObjectiveControls();
    CreateFileDialogs();
    BindHandlers();
}

void TTaskwrightForm::CreateQuestControls()
{
    gb_quest = AddGroupBox(this, "Quest Name (id, max 31)", 8, 8, 217, 49);
    e_questname = Place<TEdit>(gb_quest, 8, 16, 201, 21);
    gb_desc = AddGroupBox(this, "Quest Name (shown to the player, max 31)", 8, 64, 217, 49);
    e_questdesc = Place<TEdit>(gb_desc, 8, 16, 201, 21);
    btn_clear = AddButton(this, "New Quest (Clear)", 232, 16, 161, 25);
    btn_loadquest = AddButton(this, "Load Quest", 232, 48, 161, 25);
    btn_savequest = AddButton(this, "Save Quest", 232, 80, 161, 25);
}

void TTaskwrightForm::CreateObjectiveChoice()
{
    gb_chooseobjective = AddGroupBox(this, "Choose Objective To Edit", 8, 120, 385, 57);
    const int columnLefts[] = {8, 136, 264};
    const int rowTops[] = {16, 32};
    TRadioButton** buttons[] = {&rb_obj1, &rb_obj2, &rb_obj3, &rb_obj4, &rb_obj5, &rb_obj6};
    for (int i = 0; i < RpgSystem::CQuestType::ObjectiveCount; ++i) {
        // Two rows and three columns, filled column first: objective 4 (i = 3) sits in column 1 at
        // left 136 and in row 1 at top 32.
        TRadioButton* button = Place<TRadioButton>(gb_chooseobjective, columnLefts[i / 2], rowTops[i % 2], 89, 17);
        button->SetCaption(ObjectiveCaption(i, false));
        *buttons[i] = button;
    }
    // The form opens on objective 1, which is also what GetSelectedObjective returns when no
    // button is checked.
    rb_obj1->SetChecked(true);
}

void TTaskwrightForm::CreateObjectiveControls()
{
    gb_objective = AddGroupBox(this, "Objective Info", 8, 184, 385, 145);
    l_objdesc = AddLabel(gb_objective, "Description (max 63):", 8, 24, 99, 13);
    e_objdesc = Place<TEdit>(gb_objective, 112, 16, 265, 21);
    l_objtype = AddLabel(gb_objective, "Objective Type:", 8, 48, 75, 13);
    cmb_objtype = Place<TComboBox>(gb_objective, 112, 40, 265, 21);
    for (const char* item : ObjectiveTypeItems)
        cmb_objtype->Items().Add(item);
    cmb_objtype->SetText("Select one...");
    l_objparams = AddLabel(gb_objective, "Parameters (numbers):", 8, 72, 105, 13);
    e_objparam1 = Place<TEdit>(gb_objective, 112, 64, 57, 21);
    e_objparam2 = Place<TEdit>(gb_objective, 176, 64, 57, 21);
    Label1 = AddLabel(gb_objective, "Parameter (string):", 8, 96, 85, 13);
    e_objstring = Place<TEdit>(gb_objective, 112, 88, 121, 21);
    btn_paramhelp = AddButton(gb_objective, "Help! (About parameters)", 240, 64, 137, 17);
    btn_clearobj = AddButton(gb_objective, "Clear Objective", 240, 88, 137, 17);
    cb_notactivatedflag = Place<TCheckBox>(gb_objective, 8, 120, 273, 17);
    cb_notactivatedflag->SetCaption("Starts hidden from the players and must be activated");
}

void TTaskwrightForm::CreateFileDialogs()
{
    od_openquest = new TOpenDialog(this);
    od_openquest->SetFilter(QuestFileFilter);
    od_openquest->SetDefaultExt(QuestFileExtension);
    // Opening requires the chosen file to exist.
    od_openquest->SetOptions(ofHideReadOnly | ofFileMustExist);
    sd_savequest = new TSaveDialog(this);
    sd_savequest->SetFilter(QuestFileFilter);
    sd_savequest->SetDefaultExt(QuestFileExtension);
    // Saving needs an existing folder and asks before overwriting a file.
    sd_savequest->SetOptions(ofOverwritePrompt | ofHideReadOnly | ofPathMustExist);
}

void TTaskwrightForm::BindHandlers()
{
    e_questname->OnChange = Bind(this, &TTaskwrightForm::e_questnameChange);
    e_questdesc->OnChange = Bind(this, &TTaskwrightForm::e_questdescChange);
    btn_clear->OnClick = Bind(this, &TTaskwrightForm::btn_clearClick);
    btn_loadquest->OnClick = Bind(this, &TTaskwrightForm::btn_loadquestClick);
    btn_savequest->OnClick = Bind(this, &TTaskwrightForm::btn_savequestClick);
    rb_obj1->OnClick = Bind(this, &TTaskwrightForm::rb_obj1Click);
    rb_obj2->OnClick = Bind(this, &TTaskwrightForm::rb_obj2Click);
    rb_obj3->OnClick = Bind(this, &TTaskwrightForm::rb_obj3Click);
    rb_obj4->OnClick = Bind(this, &TTaskwrightForm::rb_obj4Click);
    rb_obj5->OnClick = Bind(this, &TTaskwrightForm::rb_obj5Click);
    rb_obj6->OnClick = Bind(this, &TTaskwrightForm::rb_obj6Click);
    e_objdesc->OnChange = Bind(this, &TTaskwrightForm::e_objdescChange);
    cmb_objtype->OnChange = Bind(this, &TTaskwrightForm::cmb_objtypeChange);
    e_objparam1->OnChange = Bind(this, &TTaskwrightForm::e_objparam1Change);
    e_objparam2->OnChange = Bind(this, &TTaskwrightForm::e_objparam2Change);
    btn_paramhelp->OnClick = Bind(this, &TTaskwrightForm::btn_paramhelpClick);
    e_objstring->OnChange = Bind(this, &TTaskwrightForm::e_objstringChange);
    btn_clearobj->OnClick = Bind(this, &TTaskwrightForm::btn_clearobjClick);
    cb_notactivatedflag->OnClick = Bind(this, &TTaskwrightForm::cb_notactivatedflagClick);
}

std::array<TRadioButton*, RpgSystem::CQuestType::ObjectiveCount> TTaskwrightForm::ObjectiveButtons() const
{
    return {rb_obj1, rb_obj2, rb_obj3, rb_obj4, rb_obj5, rb_obj6};
}

// Returns the index of the first checked button, or 0 when none is checked.
int TTaskwrightForm::GetSelectedObjective() const
{
    const auto buttons = ObjectiveButtons();
    for (int i = 0; i < RpgSystem::CQuestType::ObjectiveCount; ++i) {
        if (buttons[i]->Checked())
            return i;
    }
    return 0;
}

// Returns a reference into Quest, so writing through it edits the quest itself. It follows
// whichever button is checked at the time of the call.
SQuestObjective& TTaskwrightForm::SelectedObjective()
{
    return Quest.Objectives[GetSelectedObjective()];
}

// Copies every field of the selected objective into the objective controls. An unused slot has
// Type -1 and so sets item index -1.
void TTaskwrightForm::ShowObjective()
{
    const SQuestObjective& objective = SelectedObjective();
    // Is given Updating for the rest of the method. The change handlers test Updating, so the
    // values set below are not written back.
    UpdatingScope updating(Updating);
    cmb_objtype->SetItemIndex(objective.Type);
    e_objdesc->SetText(objective.Description);
    e_objparam1->SetText(IntToStr(objective.Param1));
    e_objparam2->SetText(IntToStr(objective.Param2));
    e_objstring->SetText(objective.StringParam);
    cb_notactivatedflag->SetChecked((objective.Flags & SQuestObjective::HiddenFlag) != 0);
}

void TTaskwrightForm::RefreshAll()
{
    {
        UpdatingScope updating(Updating);
        // Rewrites the quest texts and all six captions; a caption gains its star when that
        // objective's Type is 0 or more.
        e_questname->SetText(Quest.Name);
        e_questdesc->SetText(Quest.Title);
        const auto buttons = ObjectiveButtons();
        for (int i = 0; i < RpgSystem::CQuestType::ObjectiveCount; ++i)
            buttons[i]->SetCaption(ObjectiveCaption(i, Quest.Objectives[i].Type >= 0));
    }
    // Called after the block has closed its scope; ShowObjective opens its own.
    ShowObjective();
}

void TTaskwrightForm::e_questnameChange(TObject*)
{
    // Every change handler starts with this guard. During ShowObjective or RefreshAll the controls
    // are being filled from the quest, and copying them back would only repeat the same values.
    if (Updating)
        return;
    CopyName(Quest.Name, e_questname->Text().c_str());
}

void TTaskwrightForm::e_questdescChange(TObject*)
{
    if (Updating)
        return;
    CopyName(Quest.Title, e_questdesc->Text().c_str());
}

void TTaskwrightForm::e_objdescChange(TObject*)
{
    if (Updating)
        return;
    CopyName(SelectedObjective().Description, e_objdesc->Text().c_str());
}

void TTaskwrightForm::e_objstringChange(TObject*)
{
    if (Updating)
        return;
    CopyName(SelectedObjective().StringParam, e_objstring->Text().c_str());
}

void TTaskwrightForm::cmb_objtypeChange(TObject*)
{
    if (Updating)
        return;
    // The item index is the type, so -1 (no item chosen) marks the slot unused. The caption star
    // is not updated until RefreshAll runs.
    SelectedObjective().Type = cmb_objtype->ItemIndex();
}

void TTaskwrightForm::e_objparam1Change(TObject*)
{
    if (Updating)
        return;
    SelectedObjective().Param1 = TextToInt(e_objparam1->Text());
}

void TTaskwrightForm::e_objparam2Change(TObject*)
{
    if (Updating)
        return;
    SelectedObjective().Param2 = TextToInt(e_objparam2->Text());
}

void TTaskwrightForm::cb_notactivatedflagClick(TObject*)
{
    if (Updating)
        return;
    // Only the hidden bit is set or cleared; any other bits from a loaded file are kept.
    std::uint32_t& flags = SelectedObjective().Flags;
    if (cb_notactivatedflag->Checked())
        flags |= SQuestObjective::HiddenFlag;
    else
        flags &= ~SQuestObjective::HiddenFlag;
}

// Switching objectives only redisplays; edits are already in Quest, so leaving a slot stores
// nothing.
void TTaskwrightForm::rb_obj1Click(TObject*) { ShowObjective(); }
void TTaskwrightForm::rb_obj2Click(TObject*) { ShowObjective(); }
void TTaskwrightForm::rb_obj3Click(TObject*) { ShowObjective(); }
void TTaskwrightForm::rb_obj4Click(TObject*) { ShowObjective(); }
void TTaskwrightForm::rb_obj5Click(TObject*) { ShowObjective(); }
void TTaskwrightForm::rb_obj6Click(TObject*) { ShowObjective(); }

void TTaskwrightForm::btn_clearClick(TObject*)
{
    // Resets the names and every objective, flags included; the checked button stays as it was.
    Quest.Clear();
    RefreshAll();
}

void TTaskwrightForm::btn_clearobjClick(TObject*)
{
    SQuestObjective& objective = SelectedObjective();
    // The flags are restored after Clear, so the hidden box survives Clear Objective. RefreshAll
    // then drops the caption's star, since Type is now -1.
    const std::uint32_t flags = objective.Flags;
    objective.Clear();
    objective.Flags = flags;
    RefreshAll();
}

void TTaskwrightForm::btn_paramhelpClick(TObject*)
{
    // The dialog gets the type shown in the combo box, which is -1 when no type is chosen.
    ObjTypeDlg->SelectedType = cmb_objtype->ItemIndex();
    ObjTypeDlg->ShowModal();
}

void TTaskwrightForm::btn_loadquestClick(TObject*)
{
    if (!od_openquest->Execute())
        return;
    // A failed read leaves the quest as it was.
    switch (Quest.LoadFromFile(od_openquest->FileName().c_str())) {
    // Only a file that cannot be opened skips RefreshAll; after a failed read or a successful
    // load, the controls are redrawn from Quest.
    case Basic::EFileResult::CannotOpen:
        Application.MessageBox("Unable to open the file!", "Error", MB_OK | MB_ICONEXCLAMATION);
        return;
    case Basic::EFileResult::Failed:
        Application.MessageBox("Unable to read the quest!", "Error", MB_OK | MB_ICONEXCLAMATION);
        break;
    case Basic::EFileResult::Done:
        Application.MessageBox("Quest loaded!", "Success", MB_OK);
        break;
    }
    RefreshAll();
}

void TTaskwrightForm::btn_savequestClick(TObject*)
{
    // The quest in memory is only read here, so the controls need no refresh.
    if (!sd_savequest->Execute())
        return;
    // A failed save leaves the old file as it was.
    switch (Quest.SaveToFile(sd_savequest->FileName().c_str())) {
    case Basic::EFileResult::CannotOpen:
        Application.MessageBox("Unable to create the file!", "Error", MB_OK | MB_ICONEXCLAMATION);
        break;
    case Basic::EFileResult::Failed:
        Application.MessageBox("Unable to save the quest!", "Error", MB_OK | MB_ICONEXCLAMATION);
        break;
    case Basic::EFileResult::Done:
        Application.MessageBox("Quest saved!", "Success", MB_OK);
        break;
    }
}

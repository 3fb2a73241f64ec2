/*
 * Declares the editor window: public control pointers with one handler per control event, private
 * builders that create the controls in order, and helpers that map the checked radio button to an
 * objective of the quest held in memory. Quest is the single store that every handler reads and
 * writes; Updating marks when the form itself is filling controls.
 */
#pragma once

#include "quest_editor/QuestType.h"
#include "windowing/Windowing.h"

#include <array>

// Taskwright's window: one quest, its identifier and title, and its six
// objectives, edited one at a time. Every edit goes straight into the quest
// in memory; only Save Quest writes a file.
class TTaskwrightForm : public Windowing::TForm {
public:
    TTaskwrightForm();

    // Read-only access; Quest changes only through the form's own methods.
    const RpgSystem::CQuestType& GetQuest() const { return Quest; }

    Windowing::TGroupBox* gb_quest;
    Windowing::TEdit* e_questname;
    Windowing::TGroupBox* gb_desc;
    Windowing::TEdit* e_questdesc;
    Windowing::TButton* btn_clear;
    Windowing::TButton* btn_loadquest;
    Windowing::TButton* btn_savequest;
    Windowing::TGroupBox* gb_chooseobjective;
    // The six buttons select Quest.Objectives[0] to [5]; ObjectiveButtons lists them in that
    // order.
    Windowing::TRadioButton* rb_obj1;
    Windowing::TRadioButton* rb_obj2;
    Windowing::TRadioButton* rb_obj3;
    Windowing::TRadioButton* rb_obj4;
    Windowing::TRadioButton* rb_obj5;
    Windowing::TRadioButton* rb_obj6;
    Windowing::TGroupBox* gb_objective;
    Windowing::TLabel* l_objdesc;
    Windowing::TEdit* e_objdesc;
    Windowing::TLabel* l_objtype;
    Windowing::TComboBox* cmb_objtype;
    Windowing::TLabel* l_objparams;
    Windowing::TEdit* e_objparam1;
    Windowing::TEdit* e_objparam2;
    Windowing::TLabel* Label1;
    Windowing::TEdit* e_objstring;
    Windowing::TButton* btn_paramhelp;
    Windowing::TButton* btn_clearobj;
    Windowing::TCheckBox* cb_notactivatedflag;
    Windowing::TOpenDialog* od_openquest;
    Windowing::TSaveDialog* sd_savequest;

    void e_questnameChange(Windowing::TObject* Sender);
    void e_questdescChange(Windowing::TObject* Sender);
    void btn_clearClick(Windowing::TObject* Sender);
    void btn_loadquestClick(Windowing::TObject* Sender);
    void btn_savequestClick(Windowing::TObject* Sender);
    void rb_obj1Click(Windowing::TObject* Sender);
    void rb_obj2Click(Windowing::TObject* Sender);
    void rb_obj3Click(Windowing::TObject* Sender);
    void rb_obj4Click(Windowing::TObject* Sender);
    void rb_obj5Click(Windowing::TObject* Sender);
    void rb_obj6Click(Windowing::TObject* Sender);
    void e_objdescChange(Windowing::TObject* Sender);
    void cmb_objtypeChange(Windowing::TObject* Sender);
    void e_objparam1Change(Windowing::TObject* Sender);
    void e_objparam2Change(Windowing::TObject* Sender);
    void btn_paramhelpClick(Windowing::TObject* Sender);
    void e_objstringChange(Windowing::TObject* Sender);
    void btn_clearobjClick(Windowing::TObject* Sender);
    void cb_notactivatedflagClick(Windowing::TObject* Sender);

private:
    void CreateQuestControls();
    void CreateObjectiveChoice();
    void CreateObjectiveControls();
    void CreateFileDialogs();
    void BindHandlers();

    // Returns the six buttons as an array so that loops can index them by objective.
    std::array<Windowing::TRadioButton*, RpgSystem::CQuestType::ObjectiveCount> ObjectiveButtons() const;
    int GetSelectedObjective() const;
    RpgSystem::SQuestObjective& SelectedObjective();
    void ShowObjective();
    void RefreshAll();

    // CQuestType's constructor clears it, so it starts empty, with every objective's Type at -1.
    RpgSystem::CQuestType Quest;
    // Set while the form puts values into controls; each change handler returns at once when it is
    // true.
    bool Updating = false;
};

extern TTaskwrightForm* TaskwrightForm;

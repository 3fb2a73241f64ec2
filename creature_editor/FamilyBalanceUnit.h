#pragma once

#include "rpgsystem/MonsterTypeBundle.h"
#include "windowing/Windowing.h"

#include <memory>
#include <string>

// The editor of a monster bundle's families, the level curves from which
// Quick Rebalance recomputes a monster. Every edit goes straight into the
// chosen family; OK hands the chosen family back.
class TMonsterBalanceForm : public Windowing::TForm {
public:
    TMonsterBalanceForm();
    ~TMonsterBalanceForm() override;

    // Lent by the main window before every show; never freed here.
    RpgSystem::CMonsterTypeBundle* MonsterBundle = nullptr;
    // The family last chosen in the list, owned by the bundle, or null. It
    // stays chosen from one show to the next.
    RpgSystem::CMonsterFamily* CurrentFamily = nullptr;

    // Called when the lent bundle goes away: forgets it and its family.
    void ForgetBundle();

    Windowing::TGroupBox* gb_families;
    Windowing::TListBox* lb_families;
    Windowing::TButton* btn_addnew;
    Windowing::TButton* Button1;
    Windowing::TButton* btn_ok;
    Windowing::TButton* btn_cancel;
    Windowing::TGroupBox* gb_familyname;
    Windowing::TEdit* e_familyname;
    Windowing::TGroupBox* gb_familyvalues;
    Windowing::TLabel* Label1;
    Windowing::TLabel* Label2;
    Windowing::TLabeledEdit* le_ar;
    Windowing::TEdit* e_ar;
    Windowing::TLabeledEdit* le_cr;
    Windowing::TEdit* e_cr;
    Windowing::TLabeledEdit* le_mindmg;
    Windowing::TEdit* e_mindmg;
    Windowing::TLabeledEdit* le_maxdmg;
    Windowing::TEdit* e_maxdmg;
    Windowing::TLabeledEdit* le_ac;
    Windowing::TEdit* e_ac;
    Windowing::TLabeledEdit* le_rw;
    Windowing::TEdit* e_rw;
    Windowing::TLabeledEdit* le_rr;
    Windowing::TEdit* e_rr;
    Windowing::TLabeledEdit* le_rg;
    Windowing::TEdit* e_rg;
    Windowing::TLabeledEdit* le_rb;
    Windowing::TEdit* e_rb;
    Windowing::TLabeledEdit* le_ry;
    Windowing::TEdit* e_ry;
    Windowing::TLabeledEdit* le_dr;
    Windowing::TEdit* e_dr;
    Windowing::TLabeledEdit* le_hp;
    Windowing::TEdit* e_hp;
    Windowing::TLabeledEdit* le_exp;
    Windowing::TGroupBox* gb_designnotes;
    Windowing::TEdit* e_designnotes;
    Windowing::TLabel* l_designnotes;

    void FormShow(Windowing::TObject* Sender);
    void lb_familiesClick(Windowing::TObject* Sender);
    void btn_addnewClick(Windowing::TObject* Sender);
    void Button1Click(Windowing::TObject* Sender);
    void e_familynameChange(Windowing::TObject* Sender);
    void e_designnotesChange(Windowing::TObject* Sender);
    void le_arChange(Windowing::TObject* Sender);
    void e_arChange(Windowing::TObject* Sender);
    void le_crChange(Windowing::TObject* Sender);
    void e_crChange(Windowing::TObject* Sender);
    void le_mindmgChange(Windowing::TObject* Sender);
    void e_mindmgChange(Windowing::TObject* Sender);
    void le_maxdmgChange(Windowing::TObject* Sender);
    void e_maxdmgChange(Windowing::TObject* Sender);
    void le_acChange(Windowing::TObject* Sender);
    void e_acChange(Windowing::TObject* Sender);
    void le_rwChange(Windowing::TObject* Sender);
    void e_rwChange(Windowing::TObject* Sender);
    void le_rrChange(Windowing::TObject* Sender);
    void e_rrChange(Windowing::TObject* Sender);
    void le_rgChange(Windowing::TObject* Sender);
    void e_rgChange(Windowing::TObject* Sender);
    void le_rbChange(Windowing::TObject* Sender);
    void e_rbChange(Windowing::TObject* Sender);
    void le_ryChange(Windowing::TObject* Sender);
    void e_ryChange(Windowing::TObject* Sender);
    void le_drChange(Windowing::TObject* Sender);
    void e_drChange(Windowing::TObject* Sender);
    void le_hpChange(Windowing::TObject* Sender);
    void e_hpChange(Windowing::TObject* Sender);
    void le_expChange(Windowing::TObject* Sender);

private:
    void CreateFamilyList();
    void CreateValueEdits();
    void CreateNotes();
    void BindHandlers();
    void RefreshFamilyList();
    void UpdateFamilyControls();
    // Stores the number typed into one of the value edits.
    void StoreValue(const Windowing::TEdit* edit);
    static std::string FloatToText(float value);

    bool Updating = false;
    // Shown while no family is chosen; never written.
    std::unique_ptr<RpgSystem::CMonsterFamily> DefaultFamily;
};

extern TMonsterBalanceForm* MonsterBalanceForm;

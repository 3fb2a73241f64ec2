#pragma once

#include "rpgsystem/MonsterTypeBundle.h"
#include "windowing/Windowing.h"

// Asks for the data name of a new monster type, makes it blank or as a copy
// of a template, and adds it to the bundle. OK closes only once the record
// is in the bundle.
class TNewMonsterDlg : public Windowing::TForm {
public:
    TNewMonsterDlg();

    // Set by the caller before every show; neither is owned.
    RpgSystem::CMonsterTypeBundle* MonsterBundle = nullptr;
    RpgSystem::CMonsterType* TemplateMonster = nullptr;
    // The record that OK added to the bundle; read after the modal result 1.
    RpgSystem::CMonsterType* NewMonster = nullptr;

    Windowing::TLabeledEdit* le_itemdataname;
    Windowing::TButton* OKBtn;
    Windowing::TButton* CancelBtn;
    Windowing::TBevel* Bevel1;

    void FormShow(Windowing::TObject* Sender);
    void OKBtnClick(Windowing::TObject* Sender);
    void CancelBtnClick(Windowing::TObject* Sender);
};

extern TNewMonsterDlg* NewMonsterDlg;

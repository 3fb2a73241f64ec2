#pragma once

#include "rpgsystem/ItemTypeBundle.h"
#include "windowing/Windowing.h"

#include <memory>
#include <string>

// The item type chooser (despite its name it chooses item types, not
// monsters): lists the item types of a loaded item bundle by main and sub
// category, sorted by name or level, and hands the chosen name back. The
// bundle, the filters and the list stay from one use to the next.
class TMonsterDlg : public Windowing::TForm {
public:
    TMonsterDlg();
    ~TMonsterDlg() override;

    // Null until a load succeeds; a failed load deletes it.
    std::unique_ptr<RpgSystem::CItemTypeBundle> ItemBundle;
    // The chosen name after OK; "" from every show until then.
    std::string SelectedItem;

    Windowing::TBevel* Bevel1;
    Windowing::TListBox* lb_items;
    Windowing::TGroupBox* GroupBox1;
    Windowing::TRadioButton* rb_sortname;
    Windowing::TRadioButton* rb_sortlevel;
    Windowing::TComboBox* cmb_listmain;
    Windowing::TComboBox* cmb_listsub;
    Windowing::TButton* btn_reload;
    Windowing::TButton* OKBtn;
    Windowing::TButton* CancelBtn;
    Windowing::TOpenDialog* od_openitems;

    void FormShow(Windowing::TObject* Sender);
    void OKBtnClick(Windowing::TObject* Sender);
    void CancelBtnClick(Windowing::TObject* Sender);
    void btn_reloadClick(Windowing::TObject* Sender);
    void cmb_listmainChange(Windowing::TObject* Sender);
    void cmb_listsubChange(Windowing::TObject* Sender);
    void rb_sortnameClick(Windowing::TObject* Sender);
    void rb_sortlevelClick(Windowing::TObject* Sender);

private:
    void RefreshList();
};

extern TMonsterDlg* MonsterDlg;

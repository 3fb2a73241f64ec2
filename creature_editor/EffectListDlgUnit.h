#pragma once

#include "rpgsystem/EffectTypeBundle.h"
#include "windowing/Windowing.h"

#include <memory>
#include <string>

// The effect type chooser: lists the effect types of a loaded effect bundle
// in file order, filtered by alignment, colour and type, and hands back the
// name of the last line clicked. The bundle, the filters, the list and the
// last choice stay from one use to the next.
class TEffectListDlg : public Windowing::TForm {
public:
    TEffectListDlg();
    ~TEffectListDlg() override;

    // Null until the first reload.
    std::unique_ptr<RpgSystem::CEffectTypeBundle> EffectBundle;
    // The name of the last line clicked, "" when that click chose none;
    // cleared when a reload replaces the bundle.
    std::string SelectedEffect;

    Windowing::TBevel* Bevel1;
    Windowing::TListBox* lb_effects;
    Windowing::TComboBox* cmb_alignment;
    Windowing::TComboBox* cmb_color;
    Windowing::TComboBox* cmb_type;
    Windowing::TButton* btn_reloadlist;
    Windowing::TButton* OKBtn;
    Windowing::TButton* CancelBtn;
    Windowing::TOpenDialog* od_openeffects;

    void FormShow(Windowing::TObject* Sender);
    void btn_reloadlistClick(Windowing::TObject* Sender);
    void lb_effectsClick(Windowing::TObject* Sender);
    void cmb_alignmentChange(Windowing::TObject* Sender);
    void cmb_colorChange(Windowing::TObject* Sender);
    void cmb_typeChange(Windowing::TObject* Sender);

private:
    void RefreshList();
};

extern TEffectListDlg* EffectListDlg;

#pragma once

// The windowing layer: the editors' forms, controls and dialogs over Qt 6 Widgets.
//
// Namespace Windowing; include "windowing/Windowing.h"; link `windowing`.
// Texts are bytes (std::string), one byte per character on screen
// (Windows-1252, lossless); file paths are the file system's bytes.
//
// Application (global TApplication): Initialize(argc, argv), CreateForm(T*& global)
// (first = MainForm), Run(), Finalize(), MessageBox(text, caption, flags) -> IDOK/
// IDYES/IDNO (flags MB_OK, MB_YESNO, MB_ICONEXCLAMATION, MB_ICONSTOP), ShowException,
// Title, Terminate. An exception escaping a user event's handler is shown and the
// program goes on. A program's main:
//     try { Application.Initialize(argc, argv); Application.CreateForm(MainForm);
//           Application.CreateForm(SomeDlg); Application.Run(); }
//     catch (const Windowing::Exception& e) { Application.ShowException(e); }
//     Application.Finalize(); return 0;
//
// Controls (new T(parent); the parent owns and destroys them; bounds in pixels of
// the parent's client area): TEdit (Text, OnChange, SetColor, SetFontColor),
// TLabeledEdit (+ SetLabelCaption, SetLabelPosition lpLeft/lpAbove), TLabel
// (Caption, SetAutoSize, SetWordWrap, SetTextFit tfElideMiddle, ShownText; of
// fixed size with word wrap, whole lines), TButton (Caption, SetModalResult,
// SetDefault, SetCancel, OnClick), TCheckBox and TRadioButton (Caption, Checked,
// OnClick), TGroupBox, TComboBox (Items(), ItemIndex, Text, OnChange), TListBox
// (Items(), ItemIndex, OnClick), TStrings (Add, Clear, Count, Strings/[], Put),
// TBevel (Shape), TImage (Bitmap(): SetSize, Canvas(): Brush.Color, Pen.Color,
// Rectangle; OnClick), TPageControl/TTabSheet (ActivePage, OnChange),
// TMainMenu/TMenuItem (caption "-" = separator, shortcut "Ctrl+A"; OnClick),
// TTreeView (Items(): Clear, AddChild(parent or nullptr, text), Count, Item(i)
// top to bottom; Selected(); node Text, Selected, Expand(true); OnClick).
// Dialogs (new T(form)): TOpenDialog/TSaveDialog (SetFilter("Desc|*.ext"),
// SetDefaultExt(".ext"), SetOptions(ofFileMustExist | ...), Execute, FileName),
// TColorDialog (Color, Execute). Helpers: StrToInt, TextToInt, TextToReal,
// TextToFloat, FormatFixed2, IntToStr, UIntToStr (Numbers.h); for form
// constructors and fills, UpdatingScope, Place, AddButton, AddLabel,
// AddWrappingLabel and AddGroupBox (FormBuilding.h).
//
// Events fire exactly as each control's header says: the program's own change
// to a different value fires synchronously inside the setter (SetText,
// SetChecked); ItemIndex, ActivePage, captions and item lists fire nothing.
//
// A form: create controls first, bind handlers last, so that setting initial
// values runs no handler:
//     class TNewMonsterDlg : public Windowing::TForm {
//     public:
//         TNewMonsterDlg() {
//             SetCaption("New Monster"); SetBorderStyle(bsDialog); SetClientSize(313, 108);
//             le_name = new TLabeledEdit(this); le_name->SetBounds(8, 24, 200, 21);
//             OKBtn = new TButton(this); OKBtn->SetCaption("OK"); OKBtn->SetDefault(true);
//             OKBtn->OnClick = Bind(this, &TNewMonsterDlg::OKBtnClick);
//         }
//         TLabeledEdit* le_name; TButton* OKBtn;
//     private:
//         void OKBtnClick(TObject* Sender);  // SetModalResult(mrOk) or keep it 0
//     };
// ShowModal resets the modal result to 0, runs OnShow (a result set there closes
// at once), then gives the focus (an edit that takes it selects its text, so
// typing replaces it) and waits; a button's own modal result is set before its OnClick,
// which may set 0 to keep the form open; the close box and Escape give mrCancel
// (Escape only with a cancel button), Enter presses the default button.
//
// Tests (link windowing_testing and windowing_test_main, which starts Qt on the
// offscreen platform; derive fixtures from Testing::ScriptedTest). The script
// lists, in order, every wait for a person; Testing::User acts like a person:
//     script.ExpectModal(NewMonsterDlg, [] {
//               User::Type(NewMonsterDlg->le_name, "Rat");
//               User::Click(NewMonsterDlg->OKBtn);   // refused, stays open
//               User::Click(NewMonsterDlg->CancelBtn);
//           })
//           .ExpectMessage("The name must be unique", "Error", MB_ICONEXCLAMATION);
//     script.ExpectFile(MainForm->od_open, path);         // or ExpectFileCancel
//     script.ExpectMessage("Replace?", "Exists", MB_YESNO, IDYES);
//     script.ExpectModalClosedOnShow(MonsterDlg);         // OnShow set the result
//     script.ExpectColor(MainForm->cd_color, clRed);      // ExpectException(text)
//     User::Click(MainForm->mi_addmonster);
// A mismatch, an entry never used, or an action a person could not do
// (another form is modal, the control is disabled or hidden) fails the test.

#include "windowing/Exception.h"
#include "windowing/FormBuilding.h"
#include "windowing/Numbers.h"
#include "windowing/TApplication.h"
#include "windowing/TBevel.h"
#include "windowing/TBitmap.h"
#include "windowing/TButton.h"
#include "windowing/TCheckBox.h"
#include "windowing/TColorDialog.h"
#include "windowing/TComboBox.h"
#include "windowing/TEdit.h"
#include "windowing/TForm.h"
#include "windowing/TGroupBox.h"
#include "windowing/TImage.h"
#include "windowing/TLabel.h"
#include "windowing/TLabeledEdit.h"
#include "windowing/TListBox.h"
#include "windowing/TMainMenu.h"
#include "windowing/TMenuItem.h"
#include "windowing/TOpenDialog.h"
#include "windowing/TPageControl.h"
#include "windowing/TRadioButton.h"
#include "windowing/TSaveDialog.h"
#include "windowing/TTabSheet.h"
#include "windowing/TTreeView.h"
#include "windowing/Types.h"

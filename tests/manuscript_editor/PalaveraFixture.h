#pragma once

#include "manuscript_editor/ChatMain.h"
#include "manuscript_editor/PalaveraForms.h"
#include "manuscript_editor/SelectNodeUnit.h"
#include "support/TempFiles.h"
#include "windowing/testing/ScriptedTest.h"

#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

// Palavera's forms, created in the program's order, with a script host that
// expects every dialog and message box the test causes.
class PalaveraTest : public Windowing::Testing::ScriptedTest {
protected:
    void SetUp() override { CreatePalaveraForms(); }

    TForm1& form() { return *Form1; }

    // Opens `bytes` through Open Manuscript; the file must read.
    void Open(const std::string& bytes)
    {
        script.ExpectFile(form().od_openscript, dir.Write("open.npc", bytes))
            .ExpectMessage("Script opened!", "Success", Windowing::MB_OK);
        Windowing::Testing::User::Click(form().btn_openmanu);
    }

    // Create New, choosing with `button` of the node type chooser.
    void CreateNew(Windowing::TButton* TNodeTypeDlg::*button)
    {
        script.ExpectModal(NodeTypeDlg, [button] { Windowing::Testing::User::Click(NodeTypeDlg->*button); });
        Windowing::Testing::User::Click(form().btn_clearmanu);
    }

    // Set Startnode, choosing with `button`.
    void SetStartNode(Windowing::TButton* TNodeTypeDlg::*button)
    {
        script.ExpectModal(NodeTypeDlg, [button] { Windowing::Testing::User::Click(NodeTypeDlg->*button); });
        Windowing::Testing::User::Click(form().btn_startnode);
    }

    // The bytes that Save Manuscript! writes.
    std::string Saved()
    {
        const std::string path = dir.Path("saved.npc");
        script.ExpectFile(form().sd_savescript, path)
            .ExpectMessage("Script saved!", "Success", Windowing::MB_OK);
        Windowing::Testing::User::Click(form().btn_savemanu);
        return TestSupport::ReadAll(path);
    }

    // The texts of the tree's items, top to bottom.
    std::vector<std::string> ItemTexts()
    {
        std::vector<std::string> texts;
        const Windowing::TTreeNodes& items = form().tv_manuscript->Items();
        for (int i = 0; i < items.Count(); ++i)
            texts.push_back(items.Item(i)->Text());
        return texts;
    }

    static std::vector<QWidget*> Widgets(const std::vector<Windowing::TControl*>& controls)
    {
        std::vector<QWidget*> widgets;
        for (Windowing::TControl* control : controls)
            widgets.push_back(control->Widget());
        return widgets;
    }

    // The widgets of `controls` in the order in which Tab reaches them.
    static std::vector<QWidget*> FocusOrder(Windowing::TForm& form, const std::vector<Windowing::TControl*>& controls)
    {
        const std::vector<QWidget*> wanted = Widgets(controls);
        std::vector<QWidget*> order;
        for (QWidget* w = form.Widget()->nextInFocusChain(); w != form.Widget(); w = w->nextInFocusChain()) {
            if (std::find(wanted.begin(), wanted.end(), w) != wanted.end())
                order.push_back(w);
        }
        return order;
    }

    TestSupport::TempDir dir;
};

#pragma once

#include "creature_editor/EffectListDlgUnit.h"
#include "creature_editor/FamilyBalanceUnit.h"
#include "creature_editor/HtmlDlgUnit.h"
#include "creature_editor/ItemListDlg.h"
#include "rpgsystem/Names.h"
#include "windowing/testing/ScriptedTest.h"

#include "support/TempFiles.h"

#include <string>
#include <vector>

// Faunwright's four part-two dialogs, created in the program's order, each
// shown on its own by the tests.
class FaunwrightDialogs : public Windowing::Testing::ScriptedTest {
protected:
    void SetUp() override
    {
        Windowing::Application.CreateForm(HTLMDialog);
        Windowing::Application.CreateForm(MonsterDlg);
        Windowing::Application.CreateForm(EffectListDlg);
        Windowing::Application.CreateForm(MonsterBalanceForm);
    }

    TestSupport::TempDir dir;
};

inline std::vector<std::string> Lines(const Windowing::TStrings& strings)
{
    std::vector<std::string> lines;
    for (int i = 0; i < strings.Count(); ++i)
        lines.push_back(strings[i]);
    return lines;
}

inline std::vector<std::string> Lines(const Windowing::TListBox* list) { return Lines(list->Items()); }
inline std::vector<std::string> Lines(const Windowing::TComboBox* combo) { return Lines(combo->Items()); }

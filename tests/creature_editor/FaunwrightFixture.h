#pragma once

#include "creature_editor/EffectListDlgUnit.h"
#include "creature_editor/FamilyBalanceUnit.h"
#include "creature_editor/FaunwrightForms.h"
#include "creature_editor/FaunwrightMainUnit.h"
#include "creature_editor/HtmlDlgUnit.h"
#include "creature_editor/ItemListDlg.h"
#include "creature_editor/NewMonsterUnit.h"
#include "rpgsystem/MonsterImage.h"
#include "support/ByteBuilder.h"
#include "support/TempFiles.h"
#include "windowing/testing/ScriptedTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace FaunwrightTesting {

// A monster stored at the current version, with the given name, level and
// kind and the rich values of StoredMonster otherwise.
inline MonsterTest::StoredMonster Monster(const std::string& dataName, std::uint8_t level = 10,
                                          std::uint8_t creatureType = 4)
{
    MonsterTest::StoredMonster monster;
    monster.dataName = dataName;
    monster.level = level;
    monster.creatureType = creatureType;
    return monster;
}

// A bundle file holding these monsters in this order and one family.
inline std::string BundleFile(const std::vector<MonsterTest::StoredMonster>& monsters)
{
    TestSupport::ByteBuilder bytes;
    bytes.i32(1).i32(static_cast<std::int32_t>(monsters.size()));
    for (const MonsterTest::StoredMonster& monster : monsters)
        bytes.raw(MonsterTest::MonsterImage(RpgSystem::CMonsterType::CurrentVersion, monster));
    bytes.i32(1).raw(MonsterTest::FamilyImage(RpgSystem::CMonsterFamily::CurrentVersion));
    return bytes.bytes();
}

// The lines of a list box or the items of a combo box.
template <class Control>
std::vector<std::string> Lines(const Control* control)
{
    std::vector<std::string> lines;
    for (int i = 0; i < control->Items().Count(); ++i)
        lines.push_back(control->Items()[i]);
    return lines;
}

}  // namespace FaunwrightTesting

// Faunwright's six forms, created in the program's order, with a script host
// that expects every dialog and message box the test causes.
class FaunwrightTest : public Windowing::Testing::ScriptedTest {
protected:
    void SetUp() override
    {
        CreateFaunwrightForms();
    }

    TFaunwrightForm& form() { return *FaunwrightForm; }

    // Opens the bundle file `bytes` through the File menu.
    std::string OpenBundle(const std::string& name, const std::string& bytes)
    {
        const std::string path = dir.Write(name, bytes);
        script.ExpectFile(form().od_openbundle, path);
        Windowing::Testing::User::Click(form().mi_openbundle);
        return path;
    }

    // Clicks the line of the creature list that reads `dataName`.
    void ClickCreature(const std::string& dataName)
    {
        const auto lines = FaunwrightTesting::Lines(form().lb_creatures);
        const auto found = std::find(lines.begin(), lines.end(), dataName);
        ASSERT_NE(found, lines.end()) << dataName;
        Windowing::Testing::User::ClickLine(form().lb_creatures, static_cast<int>(found - lines.begin()));
    }

    // Brings the page that holds `control` to the front, as a person would
    // before using it.
    void Reach(Windowing::TComponent* control)
    {
        for (Windowing::TComponent* c = control; c; c = c->Owner()) {
            auto* sheet = dynamic_cast<Windowing::TTabSheet*>(c);
            if (sheet && form().pg_pages->ActivePage() != sheet)
                Windowing::Testing::User::ChooseTab(form().pg_pages, sheet);
        }
    }

    std::string CurrentName() const
    {
        const RpgSystem::CMonsterType* current = FaunwrightForm->GetCurrentMonster();
        return current ? current->DataName : "(none)";
    }

    TestSupport::TempDir dir;
};

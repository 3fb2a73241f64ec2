#include "creature_editor/FamilyBalanceUnit.h"

using namespace Windowing;

TMonsterBalanceForm* MonsterBalanceForm = nullptr;

TMonsterBalanceForm::TMonsterBalanceForm()
{
    SetCaption("Monster Balance Families");
    SetOuterSize(707, 509);
}

#pragma once

#include "windowing/Windowing.h"

// The editor of a monster bundle's families, the level curves from which
// Quick Rebalance recomputes a monster.
class TMonsterBalanceForm : public Windowing::TForm {
public:
    TMonsterBalanceForm();
};

extern TMonsterBalanceForm* MonsterBalanceForm;

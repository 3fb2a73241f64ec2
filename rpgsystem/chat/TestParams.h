#pragma once

namespace RpgSystem {

// What a test node tests; the meaning of the parameters depends on the kind.
struct STestParams {
    static constexpr int AttributeTest = 0;
    static constexpr int QuestStateTest = 1;
    static constexpr int QuestObjectiveTest = 2;
    static constexpr int ItemTest = 3;
    static constexpr int CoinTest = 4;
    static constexpr int StringWidth = 64;

    int Kind = AttributeTest;
    int MainParam = 0;
    int SecondaryParam = 0;
    char StringParam[StringWidth] = {};
};

}  // namespace RpgSystem

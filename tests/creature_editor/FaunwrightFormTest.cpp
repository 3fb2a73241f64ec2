#include "FaunwrightFixture.h"

#include <gtest/gtest.h>

using namespace Windowing;
using Windowing::Testing::User;

TEST_F(FaunwrightTest, StartsWithoutABundle)
{
    TFaunwrightForm& f = form();
    EXPECT_EQ(f.Caption(), "Ysmeral Creature Editor");
    EXPECT_EQ(f.GetMonsterBundle(), nullptr);
    EXPECT_EQ(f.l_directory->Caption(), "l_directory");
    EXPECT_EQ(f.pg_pages->ActivePage(), f.ts_lootinfo);
}

/*
 * Tests CCharString by its text and length through copies, appends, self-assignment, Alloc and
 * moves.
 */
#include "basic/CharString.h"

#include <gtest/gtest.h>

#include <string>

using Basic::CCharString;

TEST(CharString, EmptyByDefaultAndCopies)
{
    CCharString empty;
    EXPECT_STREQ(empty.GetBuffer(), "");
    EXPECT_EQ(empty.GetLength(), 0);

    CCharString text("abc");
    CCharString copy(text);
    text = "changed";
    EXPECT_STREQ(copy.GetBuffer(), "abc");
    EXPECT_EQ(copy.GetLength(), 3);
}

TEST(CharString, AppendRules)
{
    CCharString s;
    // Appending nullptr leaves the text as it was, whether empty or not.
    s += nullptr;
    EXPECT_STREQ(s.GetBuffer(), "");
    s += "one";
    EXPECT_STREQ(s.GetBuffer(), "one");
    s += "two";
    EXPECT_STREQ(s.GetBuffer(), "onetwo");
    s += nullptr;
    EXPECT_STREQ(s.GetBuffer(), "onetwo");
}

TEST(CharString, OwnTextAndNullAreSafe)
{
    CCharString s("abc");
    // Assigning or appending from the string's own buffer, even a pointer into its middle, must
    // give the expected text; a null assignment empties it.
    s = s;
    EXPECT_STREQ(s.GetBuffer(), "abc");
    s = s.GetBuffer() + 1;
    EXPECT_STREQ(s.GetBuffer(), "bc");
    s += s.GetBuffer();
    EXPECT_STREQ(s.GetBuffer(), "bcbc");
    s = static_cast<const char*>(nullptr);
    EXPECT_STREQ(s.GetBuffer(), "");
}

TEST(CharString, AllocGivesABufferOfThatSize)
{
    CCharString s("old");
    // Alloc(5) leaves room for four characters and a zero, and the length follows the zero
    // written, 4; Alloc(-1) fails and leaves an empty string.
    ASSERT_TRUE(s.Alloc(5));
    std::string("four").copy(s.GetBuffer(), 5);
    s.GetBuffer()[4] = '\0';
    EXPECT_EQ(s.GetLength(), 4);
    EXPECT_FALSE(s.Alloc(-1));
    EXPECT_EQ(s.GetLength(), 0);
}

TEST(CharString, MovesKeepTheText)
{
    CCharString a("moved");
    CCharString b(std::move(a));
    EXPECT_STREQ(b.GetBuffer(), "moved");
    CCharString c("other");
    c = std::move(b);
    EXPECT_STREQ(c.GetBuffer(), "moved");
}

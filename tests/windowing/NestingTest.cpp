// Events that a handler causes run inside it; an exception from a handler
// is shown once and the program goes on.
#include "ProgramFixture.h"

#include <gtest/gtest.h>

using namespace Windowing;
using Windowing::Testing::User;

namespace {

using Log = std::vector<std::string>;

TEST_F(ProgramTest, AnEventCausedByAHandlerRunsBeforeTheSetterReturns)
{
    // Typing into first runs its handler, whose SetText on second runs second's handler to the end
    // before first's handler logs its own end.
    User::Type(Owner->first, "7");
    EXPECT_EQ(Owner->Log, (Log{"first begins", "second 7", "second has 7", "first ends"}));
}

TEST_F(ProgramTest, AnExceptionStopsEveryHandlerOfTheActionAndIsShownOnce)
{
    // StrToInt throws for "x" inside second's handler; the exception unwinds both handlers, so
    // neither "second has" nor "first ends" is logged.
    script.ExpectException("'x' is not a valid integer value");
    User::Type(Owner->first, "x");
    EXPECT_EQ(Owner->Log, (Log{"first begins", "second x"}));

    Owner->Log.clear();
    User::Paste(Owner->first, "12");
    EXPECT_EQ(Owner->Log, (Log{"first begins", "second 12", "second has 12", "first ends"}));
}

TEST_F(ProgramTest, ExceptionsOfTheStandardLibraryAreShownToo)
{
    script.ExpectException("no boom here");
    User::Paste(Owner->first, "boom");
    EXPECT_EQ(Owner->Log, (Log{"first begins", "second boom"}));
}

TEST_F(ProgramTest, AProgramChangeOutsideAnyHandlerPassesTheExceptionOn)
{
    // Called directly, not from a user action, the handler's EConvertError reaches the caller.
    EXPECT_THROW(Owner->second->SetText("y"), EConvertError);
}

}  // namespace

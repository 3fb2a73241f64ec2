/*
 * Reports every unused script entry first, then destroys the test's forms.
 */
#include "windowing/testing/ScriptedTest.h"

#include "windowing/TApplication.h"

namespace Windowing::Testing {

void ScriptedTest::TearDown()
{
    script.Finish();
    Application.DestroyForms();
}

}  // namespace Windowing::Testing

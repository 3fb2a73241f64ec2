#pragma once

#include "windowing/testing/ScriptHost.h"
#include "windowing/testing/User.h"

#include <gtest/gtest.h>

namespace Windowing::Testing {

// A test fixture with a fresh script host. At the end of the test every
// entry of the script must have been used, and the forms made with
// Application.CreateForm are destroyed and their global instances cleared.
class ScriptedTest : public ::testing::Test {
protected:
    void TearDown() override;

    ScriptHost script;
};

}  // namespace Windowing::Testing

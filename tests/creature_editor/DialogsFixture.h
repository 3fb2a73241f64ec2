#pragma once

#include "FaunwrightFixture.h"
#include "rpgsystem/Names.h"

// The dialogs are shown on their own, above the main window.
using FaunwrightDialogs = FaunwrightTest;
using FaunwrightTesting::Lines;

#pragma once

// What an open dialog for existing files opens for a chosen name: the same
// in Qt's dialog and in the script host.

#include "windowing/Windowing.h"

#include "support/TempFiles.h"

#include <ostream>

struct OpenCase {
    const char* typed;
    const char* opened;  // null: nothing, the dialog answers "not found"
};

inline void PrintTo(const OpenCase& row, std::ostream* out)
{
    *out << row.typed;
}

inline constexpr OpenCase OpenCases[] = {
    {"noext", "noext"},        // an existing file as typed
    {"wolf", "wolf.ymb"},      // otherwise the name with the default extension
    {"both", "both"},          // as typed first, when both are files
    {"wolf.ymb", "wolf.ymb"},  // a name with an extension as typed
    {"nothing", nullptr},
};

// The dialog opens only existing bundles; the folder holds the files of the cases.
inline void SetUpOpenCases(Windowing::TOpenDialog& dialog, const TestSupport::TempDir& dir)
{
    dialog.SetFilter("Ysmeral Monster Bundle (*.ymb)|*.ymb");
    dialog.SetDefaultExt(".ymb");
    dialog.SetOptions(Windowing::ofFileMustExist);
    for (const char* name : {"noext", "wolf.ymb", "both", "both.ymb"})
        dir.Write(name, "x");
}

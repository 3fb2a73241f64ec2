#pragma once

// File names beyond ASCII as a person chooses them in a file dialog: the
// dialog gives the file system's UTF-8, the programs hold Windows-1252.

#include "windowing/TFileDialog.h"
#include "windowing/Types.h"
#include "windowing/testing/ScriptHost.h"

#include <optional>
#include <string>
#include <vector>

namespace TestSupport {

// "bücher€" as the file system names it and as the programs show it.
inline const std::string FolderOnDisk = "b\xC3\xBC" "cher\xE2\x82\xAC";
inline const std::string FolderShown = "b\xFC" "cher\x80";

struct ChosenName {
    std::string onDisk;
    std::optional<std::string> shown;  // none when the programs cannot hold the name
};

// Names with "é" and "€", and two that Windows-1252 cannot hold: a Greek
// omega and a CJK letter; each ends in `extension`.
inline std::vector<ChosenName> ChosenNames(const std::string& extension)
{
    return {
        {"li\xC3\xA9" + extension, "li\xE9" + extension},
        {"\xE2\x82\xAC" "uro" + extension, "\x80" "uro" + extension},
        {"\xCE\xA9" + extension, std::nullopt},
        {"\xE6\x9C\xAC" + extension, std::nullopt},
    };
}

// The person chooses `path` (named `name`) in `dialog`. A name the programs
// can hold ends in the message `doneText`, `doneCaption`, flags 0; any
// other is refused, and the person then cancels.
inline void ExpectChoice(Windowing::Testing::ScriptHost& script, Windowing::TFileDialog* dialog,
                         const std::string& path, const ChosenName& name, const std::string& doneText,
                         const std::string& doneCaption)
{
    script.ExpectFile(dialog, path);
    if (name.shown)
        script.ExpectMessage(doneText, doneCaption, Windowing::MB_OK);
    else
        script.ExpectMessage(Windowing::TFileDialog::UnusableNameMessage, "Error", Windowing::MB_ICONEXCLAMATION)
            .ExpectFileCancel(dialog);
}

}  // namespace TestSupport

#pragma once

#include "windowing/TComponent.h"

#include <string>

namespace Windowing {

// Options of the open and save dialogs. ofHideReadOnly and ofEnableSizing
// are accepted and change nothing: Qt's dialog has no read-only box and can
// always be resized.
enum TOpenOption : unsigned {
    ofHideReadOnly = 1u << 0,
    ofFileMustExist = 1u << 1,
    ofPathMustExist = 1u << 2,
    ofOverwritePrompt = 1u << 3,
    ofEnableSizing = 1u << 4,
};
using TOpenOptions = unsigned;

// The common part of TOpenDialog and TSaveDialog. The file name stays from
// one use to the next and is offered again.
class TFileDialog : public TComponent {
public:
    void SetFilter(const std::string& filter) { m_Filter = filter; }
    const std::string& Filter() const { return m_Filter; }
    // Given with or without its leading dot: ".ymb".
    void SetDefaultExt(const std::string& extension) { m_DefaultExt = extension; }
    const std::string& DefaultExt() const { return m_DefaultExt; }
    void SetOptions(TOpenOptions options) { m_Options = options; }
    TOpenOptions Options() const { return m_Options; }
    bool HasOption(TOpenOption option) const { return (m_Options & option) != 0; }
    // The path as a text of the programs, Windows-1252 (Basic::FileSystemName).
    void SetFileName(const std::string& path) { m_FileName = path; }
    const std::string& FileName() const { return m_FileName; }

    // Asks for a file; false when the person cancels. A chosen name without
    // an extension gets the default extension (an open dialog's only when
    // the name as typed is no file). A name that Windows-1252 cannot hold
    // is refused with UnusableNameMessage, and the person is asked again in
    // the folder of that name.
    bool Execute();
    static constexpr const char* UnusableNameMessage =
        "This name cannot be used: the program can keep only file and folder names written in "
        "Western European letters, digits and signs. Please choose another name.";
    virtual bool IsSaveDialog() const = 0;

protected:
    explicit TFileDialog(TComponent* owner) : TComponent(owner) {}

private:
    std::string m_Filter;
    std::string m_DefaultExt;
    TOpenOptions m_Options = ofHideReadOnly | ofEnableSizing;
    std::string m_FileName;
};

}  // namespace Windowing

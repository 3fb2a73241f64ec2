#pragma once

// The frame of the targets that drive an editor's window on Qt's offscreen
// platform. Each such target defines StartTarget and DriveWindow; the
// shared entry points start Qt, drive the window with every input, then
// deliver the events that posted, as the program's own loop would, so that
// memory stays flat from one input to the next.

#include <string>
#include <vector>

namespace Windowing {
class TListBox;
}

namespace Fuzz {

// Defined by each window target: creates the program's forms (and copies
// the samples it opens), once.
void StartTarget();
// Defined by each window target: drives the window with the input file.
void DriveWindow(const char* inputPath);

// A window that does not do what the script expects is a finding.
[[noreturn]] void Abort(const std::string& problem);
void Check(bool holds, const std::string& problem);

// A copy of samples/`name` in the scratch folder, removed at exit: its path
// stays plain ASCII wherever the sources are.
std::string CopySample(const std::string& name);

std::vector<std::string> Lines(const Windowing::TListBox* list);
void ClickEveryLine(Windowing::TListBox* list);

}  // namespace Fuzz

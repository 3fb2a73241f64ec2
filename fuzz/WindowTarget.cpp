/*
 * Provides the libFuzzer entry points and helpers shared by the window targets. Initialization
 * starts the windowing application offscreen and calls the target's StartTarget once. After that,
 * each input is written to the scratch file and passed to DriveWindow, and the posted events are
 * then delivered.
 */
#include "WindowTarget.h"

#include "FuzzInput.h"

#include "windowing/Windowing.h"
#include "windowing/testing/User.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace Fuzz {

void Abort(const std::string& problem)
{
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::abort();
}

void Check(bool holds, const std::string& problem)
{
    if (!holds)
        Abort(problem);
}

std::string CopySample(const std::string& name)
{
    // Never destroyed, so that the exit handler can still read it.
    static auto* const copies = new std::vector<std::string>;
    // Registering only while the list is empty gives a single exit handler that removes every
    // copy.
    if (copies->empty())
        std::atexit([] {
            for (const std::string& copy : *copies)
                unlink(copy.c_str());
        });
    std::ifstream sample(YS_SAMPLES_FOLDER "/" + name, std::ios::binary);
    Check(sample.good(), "the sample " + name + " is missing");
    // The process id keeps parallel fuzzing processes from overwriting each other's copy.
    const std::string path = ScratchFolder() + "/ysfuzz-sample." + std::to_string(getpid()) + "." + name;
    std::ofstream(path, std::ios::binary) << sample.rdbuf();
    copies->push_back(path);
    return path;
}

std::vector<std::string> Lines(const Windowing::TListBox* list)
{
    std::vector<std::string> lines;
    for (int line = 0; line < list->Items().Count(); ++line)
        lines.push_back(list->Items()[line]);
    return lines;
}

void ClickEveryLine(Windowing::TListBox* list)
{
    for (int line = 0; line < list->Items().Count(); ++line)
        Windowing::Testing::User::ClickLine(list, line);
}

}  // namespace Fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The final 0 leaves any platform already set in the environment in place.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Windowing::Application.Initialize(*argc, *argv);
    Fuzz::StartTarget();
    // The forms go before Qt, and Qt before the program's other statics.
    std::atexit([] { Windowing::Application.Finalize(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::DriveWindow(Fuzz::WriteInput(data, size));
    QCoreApplication::sendPostedEvents();
    // Deferred deletions need their own call; this frees objects released during the run before
    // the next input.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

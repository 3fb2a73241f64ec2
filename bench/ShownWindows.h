#pragma once

// What the benchmarks of shown windows share: the windowing layer started on
// the offscreen platform, and Qt given the chance to lay out and paint.

#include "windowing/TApplication.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>

namespace Bench {

inline void ShowEverything()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

// The counters plain_ms and x_plain: the plain widget's time per iteration,
// and the window's time over it.
inline void CountBeside(benchmark::State& state, double windowSeconds, double plainSeconds)
{
    state.counters["plain_ms"] = 1000 * plainSeconds / static_cast<double>(state.iterations());
    state.counters["x_plain"] = windowSeconds / plainSeconds;
}

inline int RunWithWindows(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Windowing::Application.Initialize(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Windowing::Application.Finalize();
    return 0;
}

}  // namespace Bench

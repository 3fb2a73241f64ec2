#pragma once

// What the benchmarks of shown windows share: the windowing layer started on
// the offscreen platform, and Qt given the chance to lay out and paint.

#include "windowing/TApplication.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <cstdlib>
#include <functional>

namespace Bench {

inline void ShowEverything()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

// Times `window` beside `plain` in every iteration, each until Qt is done
// with it, after `reset`, untimed, if given; the window's time is the
// benchmark's. The counters plain_ms and x_plain give the plain widget's
// time per iteration and the window's over it.
inline void TimeBeside(benchmark::State& state, const std::function<void()>& window, const std::function<void()>& plain,
                       const std::function<void()>& reset = {})
{
    using Clock = std::chrono::steady_clock;
    double windowSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        if (reset) {
            reset();
            ShowEverything();
        }
        const auto start = Clock::now();
        window();
        ShowEverything();
        const auto windowDone = Clock::now();
        plain();
        ShowEverything();
        const auto plainDone = Clock::now();
        const double windowTime = std::chrono::duration<double>(windowDone - start).count();
        state.SetIterationTime(windowTime);
        windowSeconds += windowTime;
        plainSeconds += std::chrono::duration<double>(plainDone - windowDone).count();
    }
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

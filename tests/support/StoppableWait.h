#pragma once

// The waits of the helper threads that keep a test from hanging.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace TestSupport {

// Waits `duration`, or less when `stop` is asked for; true when the whole
// time passed.
template <typename Rep, typename Period>
bool WaitUnlessStopped(std::stop_token stop, std::chrono::duration<Rep, Period> duration)
{
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    wake.wait_for(lock, stop, duration, [] { return false; });
    return !stop.stop_requested();
}

}  // namespace TestSupport

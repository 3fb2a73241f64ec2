#pragma once

// Runs a piece of code on the calling thread and counts the read calls it
// makes. A read that still waits after a while is interrupted by a signal,
// again and again, so that the test fails instead of hanging.

#include "support/StoppableWait.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stop_token>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace TestSupport {

struct WatchedReads {
    // Read calls made by the code; -1 where the system does not count them.
    std::int64_t reads = -1;
    // True when the code waited so long that it was interrupted.
    bool waited = false;
};

namespace WatchedReadsDetail {

// The read calls this thread made so far, as the system counts them.
inline std::int64_t ReadCalls()
{
    const int io = open("/proc/thread-self/io", O_RDONLY | O_CLOEXEC);
    if (io < 0)
        return -1;
    char text[512] = {};
    const ssize_t got = read(io, text, sizeof text - 1);
    close(io);
    const char* field = got > 0 ? std::strstr(text, "syscr: ") : nullptr;
    return field ? std::strtoll(field + 7, nullptr, 10) : -1;
}

inline void Interrupted(int) {}

}  // namespace WatchedReadsDetail

template <typename Code>
WatchedReads WatchReads(Code code)
{
    using namespace WatchedReadsDetail;
    // Without SA_RESTART, a read that waits ends when the signal comes.
    struct sigaction interrupt {}, saved {};
    interrupt.sa_handler = Interrupted;
    sigaction(SIGUSR1, &interrupt, &saved);

    std::atomic<bool> waited = false;
    const pthread_t reader = pthread_self();
    std::jthread guard([&](std::stop_token stop) {
        if (!WaitUnlessStopped(stop, std::chrono::seconds(3)))
            return;
        waited = true;
        do
            pthread_kill(reader, SIGUSR1);
        while (WaitUnlessStopped(stop, std::chrono::milliseconds(20)));
    });

    // Reading the count is a read call too; the first pair tells how many.
    const std::int64_t start = ReadCalls();
    const std::int64_t ownCalls = ReadCalls() - start;
    const std::int64_t before = ReadCalls();
    code();
    const std::int64_t after = ReadCalls();
    guard.request_stop();
    guard.join();
    sigaction(SIGUSR1, &saved, nullptr);

    WatchedReads result;
    if (start >= 0 && after >= 0)
        result.reads = after - before - ownCalls;
    result.waited = waited;
    return result;
}

}  // namespace TestSupport

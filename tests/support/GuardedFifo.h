#pragma once

// A named pipe that no test can hang on: when something still waits on it
// after a while, a helper thread keeps opening and closing its other end,
// so the wait ends and the test fails instead of hanging.

#include "support/StoppableWait.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <stop_token>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TestSupport {

class GuardedFifo {
public:
    explicit GuardedFifo(std::string path) : m_Path(std::move(path))
    {
        mkfifo(m_Path.c_str(), 0600);
        // A write to the pipe once it was opened would end the test program.
        m_SavedHandler = std::signal(SIGPIPE, SIG_IGN);
        m_Guard = std::jthread([this](std::stop_token stop) { Guard(stop); });
    }
    ~GuardedFifo()
    {
        m_Guard.request_stop();
        m_Guard.join();
        std::signal(SIGPIPE, m_SavedHandler);
    }
    GuardedFifo(const GuardedFifo&) = delete;
    GuardedFifo& operator=(const GuardedFifo&) = delete;

    const std::string& Path() const { return m_Path; }
    // True once something waited on the pipe longer than it may.
    bool Waited() const { return m_Waited; }

private:
    void Guard(std::stop_token stop)
    {
        if (!WaitUnlessStopped(stop, std::chrono::seconds(3)))
            return;
        m_Waited = true;
        do {
            const int end = open(m_Path.c_str(), O_RDWR | O_NONBLOCK);
            if (end >= 0)
                close(end);
        } while (WaitUnlessStopped(stop, std::chrono::milliseconds(20)));
    }

    std::string m_Path;
    std::atomic<bool> m_Waited = false;
    void (*m_SavedHandler)(int) = nullptr;
    std::jthread m_Guard;
};

}  // namespace TestSupport

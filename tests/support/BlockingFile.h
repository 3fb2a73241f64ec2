#pragma once

// A file that nothing can open without waiting, as a file of /proc can be:
// a lease holds every open of it until the holder lets go. When something
// waits on it, a helper thread lets go after a while, so that the test
// fails instead of hanging.

#include "support/StoppableWait.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <stop_token>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace TestSupport {

class BlockingFile {
public:
    BlockingFile(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
        // The holder of a lease is told of an open with SIGIO, which would end the test program.
        m_SavedHandler = std::signal(SIGIO, SIG_IGN);
        m_Holder = open(path.c_str(), O_RDONLY);
        m_Blocks = fcntl(m_Holder, F_SETLEASE, F_WRLCK) == 0;
        m_Guard = std::jthread([this](std::stop_token stop) { Guard(stop); });
    }
    ~BlockingFile()
    {
        m_Guard.request_stop();
        m_Guard.join();
        close(m_Holder);
        std::signal(SIGIO, m_SavedHandler);
    }
    BlockingFile(const BlockingFile&) = delete;
    BlockingFile& operator=(const BlockingFile&) = delete;

    // False where the file system gives no leases: then opens do not wait.
    bool Blocks() const { return m_Blocks; }
    // True once something waited to open the file.
    bool Waited() const { return m_Waited; }

private:
    void Guard(std::stop_token stop)
    {
        while (m_Blocks && !stop.stop_requested()) {
            // An open waiting on the lease has it given up or turned to a read lease.
            if (fcntl(m_Holder, F_GETLEASE) != F_WRLCK) {
                m_Waited = true;
                WaitUnlessStopped(stop, std::chrono::seconds(3));
                fcntl(m_Holder, F_SETLEASE, F_UNLCK);
                return;
            }
            WaitUnlessStopped(stop, std::chrono::milliseconds(20));
        }
    }

    int m_Holder = -1;
    bool m_Blocks = false;
    std::atomic<bool> m_Waited = false;
    void (*m_SavedHandler)(int) = nullptr;
    std::jthread m_Guard;
};

}  // namespace TestSupport

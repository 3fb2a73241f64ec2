#pragma once

// Makes every new file descriptor fail while it lives, so that opening any
// file fails.

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace TestSupport {

class NoFreeFileDescriptors {
public:
    NoFreeFileDescriptors()
    {
        getrlimit(RLIMIT_NOFILE, &m_Saved);
        const int lowestFree = open("/dev/null", O_RDONLY);
        close(lowestFree);
        rlimit none = m_Saved;
        none.rlim_cur = lowestFree;
        setrlimit(RLIMIT_NOFILE, &none);
    }
    ~NoFreeFileDescriptors() { setrlimit(RLIMIT_NOFILE, &m_Saved); }
    NoFreeFileDescriptors(const NoFreeFileDescriptors&) = delete;
    NoFreeFileDescriptors& operator=(const NoFreeFileDescriptors&) = delete;

private:
    rlimit m_Saved{};
};

}  // namespace TestSupport

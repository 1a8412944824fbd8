#pragma once

#include <sys/resource.h>

#include <csignal>

namespace Testing {

/// While it lives, no file can be written past its first byte.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit full{1, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_limit{};
    sighandler_t m_handler = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace Testing

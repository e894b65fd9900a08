// A disk that takes no file larger than a few bytes, or than the size given, for as long as the object lives. The
// limit is handed down to the programs started meanwhile.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace zek::test {

class FullDisk {
public:
    explicit FullDisk(rlim_t largestFile = 16)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = m_before;
        tiny.rlim_cur = largestFile;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_before{};
    void (*m_handler)(int) = nullptr;
};

} // namespace zek::test

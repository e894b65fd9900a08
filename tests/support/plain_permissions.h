// Runs a step with the superuser meeting the permission bits of files and folders as any other user does.
#pragma once

#include <functional>
#include <thread>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zek::test {

/// Runs the step on a thread of its own that has lost the powers to pass over permission bits, so that a folder that
/// is read-only to its owner is so to the superuser too, also for the checks that ask in advance (access(2)). The
/// rest of the test keeps its powers. For anyone else it only runs the step. False when the powers could not be put
/// aside, and the step was not run.
inline bool withPlainPermissions(const std::function<void()>& step)
{
    bool ran = false;
    std::thread([&] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct powers[2] = {};
        if (::geteuid() == 0) {
            if (::syscall(SYS_capget, &header, powers) != 0)
                return;
            for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
                powers[0].effective &= ~(1U << power);
                powers[0].permitted &= ~(1U << power);
                powers[0].inheritable &= ~(1U << power);
            }
            if (::syscall(SYS_capset, &header, powers) != 0)
                return;
        }
        step();
        ran = true;
    }).join();
    return ran;
}

} // namespace zek::test

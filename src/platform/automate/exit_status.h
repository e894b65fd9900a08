// The script host's exit statuses, which its manual page lists.
#pragma once

#include <array>
#include <cstddef>

namespace zek::automate {

enum ExitStatus : int {
    /// Every call was made.
    callsMade = 0,
    /// The server could not be had, or a call failed; the calls after it are not made.
    callFailed = 1,
    /// The command line is wrong, and no call is made.
    wrongCommandLine = 2,
    /// The calls were made, and one of them left part of its work undone.
    workLeftUndone = 3,
    /// Not a status: one past the last, which every new one comes before.
    exitStatusEnd
};

/// Every status, in order, as the manual page lists them.
inline constexpr std::array allExitStatuses = [] {
    std::array<ExitStatus, exitStatusEnd> statuses{};
    for (int status = 0; status < exitStatusEnd; ++status)
        statuses[std::size_t(status)] = ExitStatus(status);
    return statuses;
}();

} // namespace zek::automate

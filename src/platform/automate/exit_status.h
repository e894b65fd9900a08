// The script host's exit statuses, which its manual page lists.
#pragma once

#include <array>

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
};

inline constexpr std::array allExitStatuses{callsMade, callFailed, wrongCommandLine, workLeftUndone};

} // namespace zek::automate

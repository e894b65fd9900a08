// What became of the files of a transfer.
#pragma once

#include "device_comms/results.h"

#include <algorithm>
#include <vector>

namespace zek::linkwell {

/// What stands in place of the local path of a file that did not arrive. For a file that the recorder does not
/// have, it is the server's reply, which begins with `missing`.
namespace marker {
inline constexpr char cannotWrite[] = "5";
/// By the user.
inline constexpr char cancelled[] = "6";
inline constexpr char notTried[] = "7";
/// The recorder stopped answering.
inline constexpr char timedOut[] = "8";
/// The connection broke, or the recorder ended the file's transfer, before its end.
inline constexpr char cutOff[] = "9";
/// The recorder would not send or take the file.
inline constexpr char refused[] = "10";
inline constexpr char failed[] = "11";
inline constexpr char missing[] = "550";
} // namespace marker

struct TransferReport {
    /// For each file, in the order asked for: the server has confirmed it, and a download is in its place.
    std::vector<bool> done;
    bool cancelled = false;
    /// The link has failed: the connection broke, or the recorder stopped answering (`timedOut` as well).
    bool interrupted = false;
    bool timedOut = false;
    /// For each file: it was tried and did not arrive, and not because the user cancelled.
    std::vector<bool> failed;

    bool anyFailed() const { return std::ranges::find(failed, true) != failed.end(); }

    /// `Ok` only when every file is done.
    Result overallResult() const
    {
        if (std::ranges::find(done, false) == done.end())
            return result::Ok;
        return cancelled || interrupted ? result::Cancelled : result::FtpFailed;
    }
};

} // namespace zek::linkwell

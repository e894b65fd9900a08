// What the operations of the device services return.
#pragma once

#include "error_handler/error_codes.h"

#include <cstdint>

namespace zek::linkwell {

/// 0, an error number of the communications module, or a status word that also names the module.
/// The low byte is the error number in both forms.
using Result = std::uint16_t;

namespace result {
enum : Result {
    Ok = 0,
    /// The reply, or the local file to send, cannot be used.
    Unusable = 1,
    /// No record was named, or the recorder does not know it.
    BadArgument = 3,
    SendFailed = mishap::comm_error::SendFailed,
    /// `Refused` as a bare number.
    ReturnedFalse = mishap::comm_error::DeviceReturnedFalse,
    FtpFailed = mishap::comm_error::FtpFailed,
    /// Also any other failure of a single file's transfer.
    Cancelled = mishap::comm_error::Cancelled,
    ReceiveFailed = mishap::comm_error::ReceiveFailed,
    Failed = mishap::comm_error::DeviceUnreachable,
    /// The end of a list, or a file that the recorder does not have.
    NoMoreFiles = mishap::comm_error::NoMoreFiles,
    NoFileAccess = mishap::comm_error::NoFileAccess,
    NotSupported = mishap::comm_error::MessageNotSupported,
    TrendingStopped = mishap::comm_error::TrendingStopped,
    TrendingBusy = mishap::comm_error::TrendingBusy,
    Misuse = mishap::makeStatus(mishap::CommunicationsModule, mishap::general_error::OwnText),
    NotConnected = mishap::makeStatus(mishap::CommunicationsModule, mishap::comm_error::NoConnection),
    Refused = mishap::makeStatus(mishap::CommunicationsModule, mishap::comm_error::DeviceReturnedFalse),
};
}

} // namespace zek::linkwell

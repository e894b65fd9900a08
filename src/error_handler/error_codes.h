// The modules that raise errors, and the numbers of their errors.
#pragma once

#include <cstdint>

namespace zek::mishap {

/// Chooses the message table and the caption of the message box.
enum Module : std::uint8_t {
    GeneralModule = 0,
    CommunicationsModule = 1,
    GraphicsModule = 2,
    ConfigurationModule = 3,
    RecordManagerModule = 4,
    DatabaseModule = 5,
    FrameworkModule = 6,
    UtilityModule = 7,
};

/// Numbers below this one mean the same in every module.
inline constexpr std::uint8_t firstModuleError = 128;

/// The module in the high byte and the number in the low byte.
constexpr std::uint16_t makeStatus(std::uint8_t module, std::uint8_t number)
{
    return static_cast<std::uint16_t>(module << 8 | number);
}

namespace general_error {
enum : std::uint8_t {
    /// Has no text of its own; the caller gives one with `SetErrorString`.
    OwnText = 1,
    OutOfMemory = 2,
};
}

namespace comm_error {
enum : std::uint8_t {
    DialUpNotInstalled = 129,
    NoConnection = 130,
    SendFailed = 131,
    SendTimedOut = 132,
    SocketError = 133,
    UnknownSocketError = 134,
    DeviceReturnedFalse = 135,
    NoServerFound = 136,
    ServerError = 137,
    FtpFailed = 138,
    DeleteFailed = 139,
    Cancelled = 140,
    ConnectFailed = 141,
    SkifferNotFound = 142,
    NoDatabaseInfo = 143,
    ReceiveFailed = 144,
    DeviceUnreachable = 145,
    NoMoreFiles = 146,
    NoFileAccess = 147,
    MessageNotSupported = 148,
    TrendingStopped = 149,
    TrendingBusy = 150,
    NoFileCreated = 151,
    AllocationFailed = 152,
};
}

namespace config_error {
enum : std::uint8_t {
    CannotSend = 129,
    CannotCreate = 130,
    CannotOpen = 132,
    CannotRead = 133,
    CannotWrite = 134,
    InvalidFile = 135,
};
}

namespace record_error {
enum : std::uint8_t {
    CannotCopy = 129,
    CannotDelete = 130,
    CannotRename = 131,
    CannotWrite = 132,
    NoRecordTime = 133,
};
}

namespace database_error {
enum : std::uint8_t {
    NoRecordHeader = 136,
    NoRecordTime = 138,
    NoRecordId = 139,
    InvalidRecordType = 141,
};
}

namespace framework_error {
enum : std::uint8_t { CannotCreateFrame = 129 };
}

namespace calibration_error {
enum : std::uint8_t { Aborted = 129, Continued = 130, Failed = 131 };
}

} // namespace zek::mishap

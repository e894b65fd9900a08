// The recorder's settings and information blocks, in the form that the newest firmware gives them.
#pragma once

#include "device_comms/results.h"

#include <QString>

#include <array>
#include <cstdint>

namespace zek::linkwell {

struct sRecordingParams {
    std::uint16_t sampleRate = 0; ///< Samples a second.
    std::uint16_t enabled = 0;
    std::uint32_t normalLength = 0;
    std::uint32_t minimumLength = 0;
    std::uint32_t maximumLength = 0;
    std::uint32_t preTrigger = 0;
    std::uint32_t postTrigger = 0;
    std::uint32_t ringBufferLength = 0;
    std::uint16_t triggerMode = 0;

    bool operator==(const sRecordingParams&) const = default;
};

/// What the recorder does as the room for records, or for trends, fills up.
struct sStorageAlarm {
    std::uint32_t contact = 0;
    std::uint32_t recycle = 0; ///< 0: stop when full.
    std::uint32_t enabled = 0;
    std::uint32_t limit = 0; ///< Percent.

    bool operator==(const sStorageAlarm&) const = default;
};

struct sStorageParams {
    std::uint16_t diskFull = 0;
    std::uint16_t action = 0;
    sStorageAlarm alarm;

    bool operator==(const sStorageParams&) const = default;
};

struct sTrendParams {
    std::uint16_t full = 0;
    std::uint16_t action = 0;
    std::uint16_t reserved = 0;
    sStorageAlarm alarm;

    bool operator==(const sTrendParams&) const = default;
};

/// A part that the recorder does not have carries `result::NotSupported`.
struct sICRecTrendParams {
    Result storageResult = result::Ok;
    Result highSpeedResult = result::Ok;
    Result lowSpeedResult = result::Ok;
    Result trendResult = result::Ok;
    sStorageParams storage;
    sRecordingParams highSpeed;
    sRecordingParams lowSpeed;
    sTrendParams trend;

    bool operator==(const sICRecTrendParams&) const = default;
};

/// Addresses have their first octet in the most significant byte.
struct sCommDef {
    std::uint32_t port1Baud = 0;
    std::uint32_t scadaMode = 0;
    std::uint32_t scadaBaud = 0;
    std::uint32_t scadaParity = 0;
    std::uint32_t scadaSlaveAddress = 0;
    std::uint32_t scadaTimeout = 0; ///< Milliseconds.
    std::uint32_t scadaPort = 0;
    std::uint32_t scadaMasterAddress = 0;
    std::uint32_t port2Baud = 0;
    std::uint32_t port2Modem = 0;
    std::uint16_t modemInstalled = 0;
    std::uint16_t lanInstalled = 0;
    std::uint32_t lanAddress = 0;
    QString modemInit;
    std::uint32_t internalModemBaud = 0;
    QString internalModemInit;
    std::uint32_t pmuId = 0;
    std::uint32_t pmuMode = 0;
    QString concentratorAddress;
    std::uint32_t concentratorPort = 0;

    bool operator==(const sCommDef&) const = default;
};

/// The communication settings, and which of them the recorder has.
struct sCommParams : sCommDef {
    bool hasSlaveAddress = false;
    bool hasScadaTimeout = false;
    bool hasNetworkScada = false;
    bool hasInternalModem = false;
    bool hasLan = false;
};

/// The serial ports of the first firmware line.
struct sSerialPortDef1_x {
    std::uint32_t port1Baud = 0;
    std::uint32_t scadaMode = 0;
    std::uint32_t scadaBaud = 0;
    std::uint32_t scadaParity = 0;
    std::uint32_t scadaSlaveAddress = 0;
    std::uint32_t port2Baud = 0;
    std::uint32_t port2Modem = 0;
    QString modemInit;

    bool operator==(const sSerialPortDef1_x&) const = default;
};

struct sTimeCoord {
    float utcOffset = 0; ///< Hours.
    std::int16_t override1344 = 0;
    std::int16_t hasDst = 0;
    std::int16_t hasLocal = 0;
    std::int16_t showLocal = 0;
    std::int16_t showDst = 0;

    bool operator==(const sTimeCoord&) const = default;
};

struct sNotifyInfo {
    enum ConnectionMode : std::uint32_t { DoNotConnect = 0, Modem = 1, Lan = 2, InternalModem = 3 };

    QString phoneNumber;
    QString ipAddress;
    std::uint32_t connectionMode = DoNotConnect;
    std::uint32_t redialInterval = 0; ///< Seconds.
    std::uint32_t maxAttempts = 0;
    std::uint32_t notifyNewRecord = 0;
    std::uint32_t minPriority = 0;

    bool operator==(const sNotifyInfo&) const = default;
};

struct sICPmuModuleInfo {
    std::uint16_t leadingWord = 0;
    std::uint16_t installed = 0; ///< 1 with a module.
    std::uint16_t majorVersion = 0;
    std::uint16_t minorVersion = 0;
    std::array<std::uint8_t, 44> rest{};
};

/// The state of continuous recording. Times are seconds since 1970.
struct sCdrInfo {
    enum State : std::int16_t { NotDefined = 0, NotSupported = 1, Disabled = 2, Active = 3, Alarm = 4 };

    std::int16_t state = NotDefined;
    std::int16_t sampleRate = 0;
    std::uint32_t longestRequest = 0; ///< Seconds.
    std::uint32_t retentionStart = 0;
    std::array<std::uint8_t, 10> retentionStartRest{};
    std::uint32_t retentionEnd = 0;
    std::array<std::uint8_t, 10> retentionEndRest{};
};

/// Identifies the settings that the recorder is using.
struct sICSettingsInfo {
    QString date;
    QString comment;

    bool operator==(const sICSettingsInfo&) const = default;
};

} // namespace zek::linkwell

// The order and the widths of each block's fields on the wire.
#pragma once

#include "device_comms/blocks/input_blocks.h"
#include "device_comms/blocks/record_blocks.h"
#include "device_comms/blocks/settings_blocks.h"
#include "device_comms/blocks/trend_blocks.h"
#include "device_comms/blocks/wire_coding.h"

namespace zek::linkwell {

/// The first communication version with each change of layout.
namespace since_version {
inline constexpr int scadaTimeout = 1;
inline constexpr int trendSettings = 4;
inline constexpr int fullRecordingBlock = 6;
inline constexpr int networkPorts = 7;
/// Also the storage level of the record list, the trend days and the model suffix.
inline constexpr int storageManagement = 8;
/// Also the status flags.
inline constexpr int networkNotification = 9;
inline constexpr int passwordFile = 201;
} // namespace since_version

enum RecordingSpeed : std::uint16_t { HSMode = 1, LSMode = 2 };

/// Where a file lies on the recorder, and a word whose meaning depends on the request.
struct FileLocation {
    static constexpr int wireSize = 154;

    QString folder;
    QString name;
    std::int16_t word = 0;

    QString path() const { return folder + '/' + name; }
};

/// The recording block before `since_version::fullRecordingBlock`, with one length for both sides of the trigger.
struct ShortRecordingParams : sRecordingParams {};
/// The trend settings before `since_version::storageManagement`, without the alarm contact.
struct ShortTrendParams : sTrendParams {};
/// The ports from `since_version::scadaTimeout` until `since_version::networkPorts`.
struct SerialCommDef : sCommDef {};
/// The notification block before `since_version::networkNotification`.
struct ModemNotifyInfo : sNotifyInfo {};

void layout(auto& code, FileLocation& block)
{
    code(TextField{block.folder, 101}, TextField{block.name, 51}, block.word);
}

void layout(auto& code, sRecordingParams& block)
{
    code(block.sampleRate, block.enabled, block.normalLength, block.minimumLength, block.maximumLength,
         block.preTrigger, block.postTrigger, block.ringBufferLength, block.triggerMode);
}

void layout(auto& code, ShortRecordingParams& block)
{
    code(block.sampleRate, block.enabled, block.normalLength, block.minimumLength, block.maximumLength,
         block.preTrigger, block.ringBufferLength);
}

void layout(auto& code, sStorageAlarm& block)
{
    code(block.contact, block.recycle, block.enabled, block.limit);
}

void layout(auto& code, ShortTrendParams& block)
{
    code(block.full, block.action, block.reserved, block.alarm.recycle, block.alarm.enabled, block.alarm.limit);
}

void layout(auto& code, sICRecTrendParams& block)
{
    code(block.storageResult, block.highSpeedResult, block.lowSpeedResult, block.trendResult);
    code(block.storage.diskFull, block.storage.action, block.storage.alarm);
    code(block.highSpeed, block.lowSpeed);
    code(block.trend.full, block.trend.action, block.trend.reserved, block.trend.alarm);
}

/// 101 bytes and one of padding.
inline constexpr int modemInitWidth = 102;

void layout(auto& code, sCommDef& block)
{
    code(block.port1Baud, block.scadaMode, block.scadaBaud, block.scadaParity, block.scadaSlaveAddress,
         block.scadaTimeout, block.scadaPort, block.scadaMasterAddress);
    code(block.port2Baud, block.port2Modem, block.modemInstalled, block.lanInstalled, block.lanAddress);
    code(TextField{block.modemInit, modemInitWidth});
    code(block.internalModemBaud, TextField{block.internalModemInit, modemInitWidth});
    code(block.pmuId, block.pmuMode, TextField{block.concentratorAddress, 16}, block.concentratorPort);
}

void layout(auto& code, SerialCommDef& block)
{
    code(block.port1Baud, block.scadaMode, block.scadaBaud, block.scadaParity, block.scadaSlaveAddress,
         block.scadaTimeout, block.port2Baud, block.port2Modem, TextField{block.modemInit, modemInitWidth});
}

/// One byte of padding follows when it is sent.
void layout(auto& code, sSerialPortDef1_x& block)
{
    code(block.port1Baud, block.scadaMode, block.scadaBaud, block.scadaParity, block.scadaSlaveAddress, block.port2Baud,
         block.port2Modem, TextField{block.modemInit, modemInitWidth - 1, true});
}

void layout(auto& code, sTimeCoord& block)
{
    code(block.utcOffset, block.override1344, block.hasDst, block.hasLocal, block.showLocal, block.showDst);
}

void layout(auto& code, sNotifyInfo& block)
{
    code(TextField{block.phoneNumber, 32, true}, TextField{block.ipAddress, 16}, block.connectionMode,
         block.redialInterval, block.maxAttempts, block.notifyNewRecord, block.minPriority);
}

void layout(auto& code, ModemNotifyInfo& block)
{
    code(TextField{block.phoneNumber, 32, true}, block.redialInterval, block.maxAttempts, block.notifyNewRecord,
         block.minPriority);
}

void layout(auto& code, sICPmuModuleInfo& block)
{
    code(block.leadingWord, block.installed, block.majorVersion, block.minorVersion, block.rest);
}

void layout(auto& code, sCdrInfo& block)
{
    code(block.state, block.sampleRate, block.longestRequest, block.retentionStart, block.retentionStartRest,
         block.retentionEnd, block.retentionEndRest);
}

void layout(auto& code, sICSettingsInfo& block)
{
    code(TextField{block.date, 81}, TextField{block.comment, 81});
}

void layout(auto& code, sRcdIdentifier& block)
{
    code(block.seconds, block.fraction);
}

void layout(auto& code, RecordSummary& block)
{
    code(TextField{block.name, 22}, block.time.seconds, block.time.microseconds, block.time.reserved,
         block.time.reservedWord, block.type, block.version, block.priority);
}

void layout(auto& code, sTrendDirId& block)
{
    code(block.stamp, block.number, block.reserved);
}

void layout(auto& code, sTrendChanRcdId& block)
{
    code(block.seconds, block.fraction, block.trend, block.sequence, block.flags);
}

void layout(auto& code, sTrendFileId& block)
{
    code(block.size, block.id);
}

void layout(auto& code, sICTrendFileDetails& block)
{
    code(block.leadingWord, TextField{block.channelName, 32}, block.trailingWord);
}

void layout(auto& code, sICTrendChannelName& block)
{
    code(block.leadingWord, block.option, block.reserved, block.signature, TextField{block.name, 32},
         block.trailingWord);
}

void layout(auto& code, sMeterChanDef& block)
{
    code(block.key, block.kind, block.secondaryUnit, block.primaryUnit, block.valueUnits, block.ratio, block.reserved,
         TextField{block.name, 34}, block.detail);
}

void layout(auto& code, sMeterGroupDef& block)
{
    code(TextField{block.name, 12}, block.slotsUsed, block.type, block.keys);
}

void layout(auto& code, sHwAnlgChanDef& block)
{
    code(block.channelNumber, block.calibrationIndex, block.kind, block.reserved, block.range, block.baseGain,
         block.nominalLevel, block.secondLevel, TextField{block.name, 34}, TextField{block.units, 12});
}

void layout(auto& code, sCalValue& block)
{
    code(block.gain, block.offset);
}

} // namespace zek::linkwell

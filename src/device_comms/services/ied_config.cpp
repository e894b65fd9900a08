#include "device_comms/services/ied_config.h"

#include "console_framework/core/ied_def.h"
#include "console_framework/ui/console_notice.h"
#include "device_comms/link/answer_wait.h"
#include "device_comms/link/block_exchange.h"
#include "device_comms/link/link_errors.h"
#include "device_comms/link/requests.h"
#include "device_comms/services/settings_info.h"
#include "platform/core/files.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace zek::linkwell {

namespace {

constexpr int sentUnitBytes = 152;
constexpr int firstLinePortsSize = 130;

/// Here the name takes up the bytes that other locations keep for a word.
struct SettingsFileLocation : FileLocation {};

void layout(auto& code, SettingsFileLocation& block)
{
    code(TextField{block.folder, 101}, TextField{block.name, 53});
}

Result showingRefusal(Result outcome)
{
    if (outcome == result::Refused)
        reportError(mishap::comm_error::DeviceReturnedFalse, Report::Show);
    return outcome;
}

Result overallResult(const sICRecTrendParams& settings)
{
    const auto unlessUnsupported = [](Result part) { return part == result::NotSupported ? Result(result::Ok) : part; };
    for (const Result part :
         {unlessUnsupported(settings.storageResult), settings.highSpeedResult, settings.lowSpeedResult}) {
        if (part != result::Ok)
            return part;
    }
    return unlessUnsupported(settings.trendResult);
}

} // namespace

cIEDconfig::cIEDconfig(const QString& deviceName) : cCommBase(deviceName, "Configuration") {}

Result cIEDconfig::GetSettingsFile(const keelson::cIEDDef& definition, QString& localPath)
{
    SettingsFileLocation file;
    if (const Result failure = readBlock(file, pbGetActiveFile))
        return failure;
    // Only the last component of the recorder's name is ours to use, so the file always lands in the folder.
    const QString name = file.name.mid(std::max(file.name.lastIndexOf('/'), file.name.lastIndexOf('\\')) + 1);
    if (!isBareFileName(name))
        return result::NoFileAccess;
    if (localPath.isEmpty())
        localPath = joinPath(definition.configsFolder, name);
    return GetFile("Retrieving Configuration from IED", file.path(), localPath);
}

Result cIEDconfig::PutSettingsFile(const QString& localPath)
{
    if (!IsConnected())
        return result::NotConnected;
    if (RequestSecurityLevel(eSecurityLevel::Change) < eSecurityLevel::Change)
        return result::NoFileAccess;

    mSettingsSent = false;
    SettingsFileLocation file;
    if (const Result failure = readBlock(file, pbGetNewFile))
        return failure;
    if (!QFileInfo(localPath).isFile()) {
        std::printf("Invalid File Handle. Get Last Error reports %d\n", ENOENT);
        return result::Unusable;
    }
    if (const Result failure = PutFile("Sending Settings file to IED", file.path(), localPath))
        return failure;
    mSettingsSent = true;
    return showingRefusal(UseNewSettings());
}

Result cIEDconfig::UseNewSettings()
{
    // The recorder may take minutes over it: the window counts the wait, and its Cancel stops only the wait.
    cAnswerWait wait(keelson::mainWindow(), "Please Wait", "Instructing IED to use new settings");
    const Result used = instruct(pbLoadSettings);
    const bool cancelled = used != result::Ok && wait.isCancelled();
    wait.end();
    return cancelled ? Result(result::Cancelled) : used;
}

Result cIEDconfig::GetSettingsInfo(sICSettingsInfo& info)
{
    return readBlock(info, pbGetSettingsInfo, encode(presentSettings));
}

Result cIEDconfig::GetSerialPortSettings(sCommDef& settings)
{
    return readBlock(settings, pbGetPorts);
}

Result cIEDconfig::GetSerialPortSettings1_x(sSerialPortDef1_x& settings)
{
    return readBlock(settings, pbGetPorts);
}

Result cIEDconfig::PutSerialPortSettings(const sCommDef& settings)
{
    return writePorts(encode(settings));
}

Result cIEDconfig::PutSerialPortSettings1_x(const sSerialPortDef1_x& settings)
{
    return writePorts(encode(settings).leftJustified(firstLinePortsSize, '\0'));
}

Result cIEDconfig::SetCommSettings(const sCommDef& settings)
{
    const int version = commVersion();
    if (version >= since_version::networkPorts)
        return PutSerialPortSettings(settings);
    if (version >= since_version::scadaTimeout)
        return writePorts(encode(SerialCommDef{settings}));
    return PutSerialPortSettings1_x({settings.port1Baud, settings.scadaMode, settings.scadaBaud, settings.scadaParity,
                                     settings.scadaSlaveAddress, settings.port2Baud, settings.port2Modem,
                                     settings.modemInit});
}

Result cIEDconfig::writePorts(const QByteArray& block)
{
    return showingRefusal(instruct(pbSetPorts, block));
}

Result cIEDconfig::SetUnitID(const sUnitIdent& unit)
{
    const QByteArray request = unit.toBytes().left(sentUnitBytes).leftJustified(sUnitIdent::wireSize, '\0');
    // The recorder's answer says whether it took the texts; a refusal is no success.
    return instruct(pbSetUnitID, request);
}

Result cIEDconfig::SetNotifyInfo(const sNotifyInfo& settings, AccessCheck access)
{
    const bool full = commVersion() >= since_version::networkNotification;
    const Result outcome = instruct(pbSetNotify, full ? encode(settings) : encode(ModemNotifyInfo{settings}), access);
    return outcome == result::Refused ? Result(result::ReturnedFalse) : outcome;
}

Result cIEDconfig::SetRecTrendSettings(sICRecTrendParams& settings)
{
    const int version = commVersion();
    if (version >= since_version::storageManagement) {
        QByteArray reply;
        if (const Result failure = GetResponseFromIED(encode(settings), reply, pbSetRecTrend))
            return failure;
        ByteReader reader(reply);
        Coder read(reader);
        read(settings.storageResult, settings.highSpeedResult, settings.lowSpeedResult, settings.trendResult);
        return overallResult(settings);
    }

    settings.highSpeedResult = writeRecording(HSMode, version, settings.highSpeed);
    settings.lowSpeedResult = writeRecording(LSMode, version, settings.lowSpeed);
    if (version >= since_version::trendSettings) {
        settings.trendResult = writeOldTrend(settings.trend);
    } else {
        settings.trend = {};
        settings.trendResult = result::NotSupported;
    }
    return overallResult(settings);
}

Result cIEDconfig::writeRecording(int speed, int version, const sRecordingParams& recording)
{
    const bool full = version >= since_version::fullRecordingBlock;
    const QByteArray block = full ? encode(recording) : encode(ShortRecordingParams{recording});
    QByteArray reply;
    return GetResponseFromIED(encode(std::uint16_t(speed)) + block, reply, pbSetRecording);
}

Result cIEDconfig::writeOldTrend(const sTrendParams& trend)
{
    QByteArray reply;
    if (const Result failure = GetResponseFromIED(encode(ShortTrendParams{trend}), reply, pbSetShortTrend))
        return failure;
    // The verdict is the reply's second word.
    return decode<std::array<Result, 2>>(reply).back();
}

} // namespace zek::linkwell

// The questions that every connection can ask of its recorder.
#include "device_comms/link/block_exchange.h"
#include "device_comms/link/requests.h"

namespace zek::linkwell {

namespace {

// Early firmware sends some blocks without their last fields, which the shortest replies allow for.

constexpr int timeCoordPadding = 10;
constexpr int defaultChannelGroups = 4;
constexpr std::uint32_t defaultAlarmLimit = 80;

struct PmuChannel {
    QString name;
    std::int32_t source = 0; ///< Negative when the channel is not configured.
    std::array<std::uint8_t, 16> rest{};
};

void layout(auto& code, PmuChannel& block)
{
    code(TextField{block.name, 18}, block.source, block.rest);
}

} // namespace

Result cCommBase::GetUnitID(sUnitIdent& unit, AccessCheck access)
{
    QByteArray reply;
    if (const Result failure = GetResponseFromIED({}, reply, pbGetUnitID, access))
        return failure;
    unit = sUnitIdent::fromBytes(reply);
    return result::Ok;
}

Result cCommBase::GetIED_Identification(sIED_Identification& identification)
{
    QByteArray reply;
    const Result outcome = GetResponseFromIED({}, reply, pbGetIdentification, AccessCheck::Skip);
    if (outcome != result::Ok)
        return outcome;
    identification = sIED_Identification::fromBytes(reply);
    if (identification.commVersion < since_version::storageManagement)
        identification.modelSuffix.clear();
    if (identification.commVersion < since_version::networkNotification)
        identification.statusFlags = 0;
    return result::Ok;
}

Result cCommBase::GetTime(std::int32_t& seconds, bool& synchronised)
{
    QByteArray reply;
    if (const Result failure = GetResponseFromIED({}, reply, pbGetTime))
        return failure;
    ByteReader reader(reply);
    synchronised = reader.i16() == 1;
    seconds = reader.i32();
    return result::Ok;
}

Result cCommBase::GetRecTrendSettings(sICRecTrendParams& settings)
{
    const int version = commVersion();
    if (version >= since_version::storageManagement)
        return readBlock(settings, pbGetRecTrend);

    settings.storage.alarm.limit = defaultAlarmLimit;
    settings.storage.alarm.enabled = 0;
    settings.storage.alarm.recycle = 1;
    settings.storageResult = result::NotSupported;
    settings.highSpeedResult = readRecording(HSMode, version, settings.highSpeed);
    settings.lowSpeedResult = readRecording(LSMode, version, settings.lowSpeed);
    if (version >= since_version::trendSettings) {
        settings.trendResult = readOldTrend(settings.trend);
    } else {
        settings.trend = {};
        settings.trendResult = result::NotSupported;
    }
    for (const Result part : {settings.highSpeedResult, settings.lowSpeedResult, settings.trendResult}) {
        if (part != result::Ok && part != result::NotSupported)
            return part;
    }
    return result::Ok;
}

Result cCommBase::readRecording(int speed, int version, sRecordingParams& recording)
{
    const bool full = version >= since_version::fullRecordingBlock;
    const QByteArray request = encode(std::uint16_t(speed));
    QByteArray reply;
    if (const Result failure = GetResponseFromIED(request, reply, full ? pbGetRecording : pbGetShortRecording))
        return failure;

    const QByteArray block = reply.mid(request.size());
    if (full) {
        recording = decode<sRecordingParams>(block);
    } else {
        recording = decode<ShortRecordingParams>(block);
        recording.postTrigger = recording.preTrigger;
    }
    return result::Ok;
}

Result cCommBase::readOldTrend(sTrendParams& trend)
{
    ShortTrendParams block;
    if (const Result failure = readBlock(block, pbGetShortTrend))
        return failure;
    trend = block;
    return result::Ok;
}

Result cCommBase::GetCommSettings(sCommParams& settings, int commVersion, AccessCheck access)
{
    settings.hasSlaveAddress = settings.hasScadaTimeout = commVersion >= since_version::scadaTimeout;
    settings.hasNetworkScada = settings.hasInternalModem = settings.hasLan = commVersion >= since_version::networkPorts;
    sCommDef& ports = settings;
    if (commVersion >= since_version::networkPorts)
        return readBlock(ports, pbGetCommSettings, {}, access);

    if (commVersion >= since_version::scadaTimeout) {
        SerialCommDef block{ports};
        if (const Result failure = readBlock(block, pbGetCommSettings3_2, {}, access))
            return failure;
        ports = block;
    } else {
        sSerialPortDef1_x block;
        if (const Result failure = readBlock(block, pbGetCommSettings1_x, {}, access))
            return failure;
        ports.port1Baud = block.port1Baud;
        ports.scadaMode = block.scadaMode;
        ports.scadaBaud = block.scadaBaud;
        ports.scadaParity = block.scadaParity;
        ports.scadaSlaveAddress = ports.scadaTimeout = 0;
        ports.port2Baud = block.port2Baud;
        ports.port2Modem = block.port2Modem;
        ports.modemInit = block.modemInit;
    }
    ports.scadaPort = ports.scadaMasterAddress = 0;
    ports.modemInstalled = ports.lanInstalled = 0;
    return result::Ok;
}

Result cCommBase::GetTimeCoord(sTimeCoord& settings)
{
    return readBlock(settings, pbGetTimeCoord);
}

Result cCommBase::SetTimeCoord(const sTimeCoord& settings)
{
    return instruct(pbSetTimeCoord, encode(settings) + zeros(timeCoordPadding));
}

Result cCommBase::GetNotifyInfo(sNotifyInfo& settings)
{
    if (commVersion() >= since_version::networkNotification)
        return readBlock(settings, pbGetNotify);

    ModemNotifyInfo block;
    if (const Result failure = readBlock(block, pbGetModemNotify))
        return failure;
    settings = block;
    settings.connectionMode = block.phoneNumber.isEmpty() ? sNotifyInfo::DoNotConnect : sNotifyInfo::Modem;
    return result::Ok;
}

Result cCommBase::GetPMUInfo(sICPmuModuleInfo& info)
{
    return readBlock(info, pbGetPmuInfo, {}, AccessCheck::Skip);
}

Result cCommBase::GetPMUChannelsCfg(QStringList& names)
{
    QByteArray reply;
    if (const Result failure = GetResponseFromIED({}, reply, pbGetPmuChannels, AccessCheck::Skip))
        return failure;
    const auto channels = decodeCounted<PmuChannel>(reply);
    if (!channels)
        return result::ReceiveFailed;
    for (const PmuChannel& channel : *channels)
        names << (channel.source < 0 ? QString() : channel.name);
    return result::Ok;
}

Result cCommBase::GetCDRInfo(sCdrInfo& info)
{
    return readBlock(info, pbGetCdrInfo, {}, AccessCheck::Skip);
}

int cCommBase::GetSampleRate()
{
    sUnitIdent unit;
    sICRecTrendParams settings;
    const bool known = GetUnitID(unit) == result::Ok && GetRecTrendSettings(settings) == result::Ok;
    if (known && (unit.systemFrequency == 50 || unit.systemFrequency == 60))
        m_samplesPerCycle = std::int16_t(settings.highSpeed.sampleRate) / unit.systemFrequency;
    return m_samplesPerCycle;
}

int cCommBase::GetChannelGroups()
{
    sUnitIdent unit;
    return GetUnitID(unit) == result::Ok ? unit.generation : defaultChannelGroups;
}

} // namespace zek::linkwell

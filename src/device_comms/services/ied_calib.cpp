#include "device_comms/services/ied_calib.h"

#include "device_comms/blocks/wire_layouts.h"
#include "device_comms/link/link_errors.h"
#include "device_comms/link/requests.h"

namespace zek::linkwell {

namespace {

constexpr int readingSize = pbGetReading.shortestReply;
constexpr int calibrationPadding = 8;

} // namespace

cIEDcalib::cIEDcalib(const QString& deviceName) : cCommBase(deviceName, "Calibration") {}

Result cIEDcalib::GetChanNames(QStringList& names)
{
    QByteArray channelsReply;
    QByteArray calibrationReply;
    if (const Result failure = GetResponseFromIED({}, channelsReply, pbGetChannels))
        return failure;
    if (const Result failure = GetResponseFromIED({}, calibrationReply, pbGetCalibration))
        return failure;

    auto channels = decodeCounted<sHwAnlgChanDef>(channelsReply);
    auto calibration = decodeCounted<sCalValue>(calibrationReply);
    const auto hasCalibration = [&](const sHwAnlgChanDef& channel) {
        return channel.calibrationIndex < calibration->size();
    };
    if (!channels || !calibration || !std::ranges::all_of(*channels, hasCalibration))
        return result::ReceiveFailed;

    m_channels = std::move(*channels);
    m_calibration = std::move(*calibration);
    m_chanInfoRead = true;
    names.clear();
    for (const sHwAnlgChanDef& channel : m_channels)
        names << channel.name;
    return result::Ok;
}

void cIEDcalib::InvalidateChanInfo()
{
    m_channels.clear();
    m_calibration.clear();
    m_chanInfoRead = false;
}

Result cIEDcalib::GetChanInfo(int channel, sHwAnlgChanDef& definition) const
{
    if (!isChannel(channel))
        return result::Failed;
    definition = m_channels[std::size_t(channel)];
    return result::Ok;
}

Result cIEDcalib::GetUncalReading(int channel, float& magnitude, float& mean)
{
    sHwAnlgChanDef input;
    if (const Result failure = GetChanInfo(channel, input))
        return failure;
    QByteArray reply;
    if (const Result failure = converse(encode(input.calibrationIndex, input.channelNumber), reply, pbGetReading))
        return failure;
    if (reply.size() != readingSize)
        return result::ReceiveFailed;
    ByteReader reader(reply);
    magnitude = reader.f32();
    mean = reader.f32();
    return result::Ok;
}

Result cIEDcalib::GetChanCal(int channel, sCalValue& value) const
{
    if (!isChannel(channel))
        return result::Failed;
    value = m_calibration[m_channels[std::size_t(channel)].calibrationIndex];
    return result::Ok;
}

Result cIEDcalib::SetChanCal(int channel, const sCalValue& value)
{
    if (!isChannel(channel))
        return result::Failed;
    m_calibration[m_channels[std::size_t(channel)].calibrationIndex] = value;
    return result::Ok;
}

Result cIEDcalib::LoadCal()
{
    QByteArray reply;
    if (const Result failure =
            converse(encodeCounted(m_calibration) + zeros(calibrationPadding), reply, pbLoadCalibration))
        return failure;
    if (decode<std::int16_t>(reply) == 1)
        return result::Ok;
    reportText("IED Calibration Failed", Report::Show);
    return result::Failed;
}

} // namespace zek::linkwell

// The facade's channels and their samples.
#include "record_info/brevet.h"

#include "platform/core/text.h"
#include "record_file/generic_record.h"
#include "record_info/comtrade/comtrade_reader.h"
#include "record_info/native_source.h"
#include "record_info/record_exception.h"
#include "record_info/record_source.h"

#include <algorithm>

namespace zek::brevet {
namespace {

constexpr QueryStatus failure = QueryStatus::Failure;

bool isBetween(ChannelType type, ChannelType first, ChannelType last)
{
    return type >= first && type <= last;
}

} // namespace

int CBrevet::GetNoOfChannels(ChannelType type) const
{
    if (type == ChannelType::None)
        return -1;
    return m_source->channelCount(type);
}

int CBrevet::firstPosition(ChannelType type) const
{
    return m_source->firstPosition(type);
}

int CBrevet::GetChanIdFromRecord(ChannelRef channel) const
{
    if (channel.type == ChannelType::None)
        return -1;
    return m_source->channelNumber(channel);
}

/// A recorder numbers its channels by input and stores no unused ones, so a position can be lower than its input.
int CBrevet::inputOf(ChannelRef channel) const
{
    const int number = GetChanIdFromRecord(channel);
    return number < 0 ? channel.position : number;
}

Answer<QString> CBrevet::GetChannelName(ChannelRef channel) const
{
    if (GetChanIdFromRecord(channel) < 0)
        return failure;
    return m_source->channelName(channel);
}

QStringList CBrevet::GetChannelNameList(ChannelType type) const
{
    if (type == ChannelType::None)
        return {};
    return m_source->channelNames(type);
}

Answer<orsel::sRcdAnlgChanInfo> CBrevet::GetRecordHeaderInfo(ChannelRef channel) const
{
    return m_source->channelHeader(channel);
}

std::optional<std::vector<orsel::sRcdAnlgChanInfo>> CBrevet::GetHeader() const
{
    return m_source->analogHeaders();
}

std::optional<std::vector<orsel::sRcdDigChanInfo>> CBrevet::GetDigitalHeader() const
{
    return m_source->digitalHeaders();
}

int CBrevet::getSampleRateInfo(ChannelRef channel) const
{
    return m_source->sampleRate(channel);
}

std::vector<RateSpan> CBrevet::rateSpans(ChannelRef channel) const
{
    if (GetChanIdFromRecord(channel) < 0)
        return {};
    return m_source->rateSpans(channel);
}

Answer<int> CBrevet::GetChannelSamples(ChannelRef channel) const
{
    if (GetChanIdFromRecord(channel) < 0)
        return failure;
    return m_source->sampleCount(channel);
}

Answer<ChannelData> CBrevet::GetChannelData(ChannelRef channel) const
{
    if (GetChanIdFromRecord(channel) < 0)
        return failure;
    try {
        return m_source->channelData(channel);
    } catch (const std::bad_alloc&) {
        const auto samples = GetChannelSamples(channel);
        CRecordException("Record Error", format("Channel '%s' is too large for the memory that is free: %d samples",
                                                GetChannelName(channel).value, samples.value))
            .ReportError();
        return failure;
    }
}

QueryStatus CBrevet::GetChannelData(TraceData& times, TraceData& values, int number, ChannelType type, int count) const
{
    const auto copyFrom = [&](std::span<const double> sourceTimes, std::span<const double> sourceValues) {
        times.samples.clear();
        values.samples.clear();
        ManipulateData(sourceTimes, Resampling::Pick, 1, 0, count, times.samples);
        ManipulateData(sourceValues, Resampling::Pick, 1, 0, count, values.samples);
        return QueryStatus::Success;
    };
    const auto samples = m_source->channelSamples(number, type);
    return samples ? copyFrom(samples->times, samples->values) : failure;
}

Answer<Interval> CBrevet::GetChannelMinMaxX(ChannelRef channel) const
{
    const auto data = GetChannelData(channel);
    if (!data)
        return failure;
    return data.value.times.extremes(0, data.value.times.size());
}

Answer<Interval> CBrevet::GetChannelMinMaxY(int number, ChannelType type) const
{
    if (type == ChannelType::None)
        return failure;
    return m_source->valueRange(number, type);
}

Answer<Interval> CBrevet::GetChannelMinMaxY(ChannelRef channel) const
{
    const int number = GetChanIdFromRecord(channel);
    return number < 0 ? failure : GetChannelMinMaxY(number, channel.type);
}

int CBrevet::positionCount(ChannelType type) const
{
    return isComtrade() ? GetNoOfChannels(ChannelType::FaultAnalog) + GetNoOfChannels(ChannelType::Digital)
                        : GetNoOfChannels(type);
}

bool CBrevet::isChannelTypeVORANTrend(ChannelType type) const
{
    return m_source->isRecorderTrend(type);
}

bool CBrevet::isChannelRecorded(ChannelType type)
{
    return type == ChannelType::FaultAnalog || type == ChannelType::SwingAnalog ||
           type == ChannelType::SwingFrequency || isBetween(type, ChannelType::Time, ChannelType::SwingPowerFactor);
}

QString CBrevet::getChannelTypeString(ChannelType type) const
{
    return m_source->channelTypeName(type);
}

void CBrevet::SetRefChNoChType(int number, ChannelType type)
{
    if (!m_reference)
        m_reference = {number, type};
}

} // namespace zek::brevet

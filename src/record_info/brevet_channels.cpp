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

int CBrevet::GetChanIdFromRecord(int position, ChannelType type) const
{
    if (type == ChannelType::None)
        return -1;
    return m_source->channelNumber(position, type);
}

/// A recorder numbers its channels by input and stores no unused ones, so a position can be lower than its input.
int CBrevet::inputOf(int position, ChannelType type) const
{
    const int number = GetChanIdFromRecord(position, type);
    return number < 0 ? position : number;
}

Answer<QString> CBrevet::GetChannelName(int position, ChannelType type) const
{
    if (GetChanIdFromRecord(position, type) < 0)
        return failure;
    return isComtrade() ? m_comtradeRecord->getTrace(position)->name : GetChannelNameList(type).value(position);
}

QStringList CBrevet::GetChannelNameList(ChannelType type) const
{
    if (type == ChannelType::None)
        return {};
    if (isComtrade())
        return m_comtradeRecord->getTraceNames();
    if (!m_cache.names.contains(type))
        m_cache.names[type] = readNames(type);
    return m_cache.names[type];
}

QStringList CBrevet::readNames(ChannelType type) const
{
    QStringList names;
    const auto add = [&names](const QString& name, const char* patternWhenEmpty) {
        names.append(name.isEmpty() ? format(patternWhenEmpty, names.size()) : name);
    };
    if (type == ChannelType::Digital) {
        for (const auto& header : m_native->digitalHeadersOnce())
            add(header.name, "ExternalChannel %d");
        return names;
    }

    const CRecordAssert guard(m_record.get());
    const bool isTrend = isChannelTypeVORANTrend(type);
    const bool hasDisplayNames = isTrend && m_type == RecordType::LinkedTrend && !m_native->headersOf(type).empty();
    if (hasDisplayNames) {
        for (const auto& header : guard(guard->GetNamedChanHdrs(type)))
            add(header.displayName, "%d");
    }
    for (const auto& header : m_native->headersOf(type)) {
        m_cache.fullScales[{type, header.number}] = header.fullScale;
        if (!hasDisplayNames)
            add(header.name, isTrend ? "%d" : "Analogchannel%d ");
    }
    return names;
}

Answer<orsel::sRcdAnlgChanInfo> CBrevet::GetRecordHeaderInfo(ChannelType type, int position) const
{
    return m_source->channelHeader(position, type);
}

std::optional<std::vector<orsel::sRcdAnlgChanInfo>> CBrevet::GetHeader() const
{
    return m_source->analogHeaders();
}

std::optional<std::vector<orsel::sRcdDigChanInfo>> CBrevet::GetDigitalHeader() const
{
    return m_source->digitalHeaders();
}

int CBrevet::getSampleRateInfo(int position, ChannelType type) const
{
    return m_source->sampleRate(position, type);
}

Answer<int> CBrevet::GetChannelSamples(int position, ChannelType type) const
{
    if (GetChanIdFromRecord(position, type) < 0)
        return failure;
    return m_source->sampleCount(position, type);
}

std::optional<orsel::ChannelSamples> CBrevet::readChannel(int number, ChannelType type) const
{
    const CRecordAssert guard(m_record.get());
    return reportingFailure([&] { return guard(guard->GetChan(number, type)); });
}

/// Most channels of a record are sampled together, and one array of times serves them all.
SampleArray CBrevet::sharedTimeAxis(std::vector<double> times) const
{
    for (const SampleArray& axis : m_cache.timeAxes) {
        if (axis.holds(times))
            return axis;
    }
    return m_cache.timeAxes.emplace_back(std::move(times));
}

Answer<ChannelData> CBrevet::GetChannelData(int position, ChannelType type) const
{
    const int number = GetChanIdFromRecord(position, type);
    if (number < 0)
        return failure;
    if (isComtrade())
        return ChannelData{m_comtradeRecord->domain.samples, m_comtradeRecord->getTrace(position)->samples};
    if (const auto cached = m_cache.channels.find({type, position}); cached != m_cache.channels.end())
        return cached->second;
    try {
        return readChannelData(number, position, type);
    } catch (const std::bad_alloc&) {
        const auto samples = GetChannelSamples(position, type);
        CRecordException("Record Error", format("Channel '%s' is too large for the memory that is free: %d samples",
                                                GetChannelName(position, type).value, samples.value))
            .ReportError();
        return failure;
    }
}

Answer<ChannelData> CBrevet::readChannelData(int number, int position, ChannelType type) const
{
    // Kept as the file has them; a failure is left to the plain read below, which reports it.
    if (auto coded = CRecordAssert(m_record.get())->GetChanCodes(number, type)) {
        SampleArray values = coded->isStates ? SampleArray::ofStates(coded->codes)
                                             : SampleArray::ofCodes(std::move(coded->codes),
                                                                    {.scale = coded->scale,
                                                                     .offset = coded->offset,
                                                                     .missingCode = coded->noData.value_or(1 << 16),
                                                                     .missingValue = 0.0});
        SampleArray times = coded->evenTimes
                                ? SampleArray::ofSteps(int(coded->evenTimes->count), coded->evenTimes->pretriggerCount,
                                                       coded->evenTimes->rate)
                                : sharedTimeAxis(std::move(coded->times));
        return m_cache.channels[{type, position}] = {std::move(times), std::move(values)};
    }

    auto samples = readChannel(number, type);
    if (!samples)
        return failure;
    if (isChannelTypeVORANTrend(type))
        trendDatesToSeconds(samples->times, samples->values);
    return m_cache.channels[{type, position}] = {sharedTimeAxis(std::move(samples->times)),
                                                 SampleArray(std::move(samples->values))};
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
    if (isComtrade()) {
        const YRecord::Trace* trace = m_comtradeRecord->getTrace(number);
        return trace ? copyFrom(m_comtradeRecord->domain.samples.toVector(), trace->samples.toVector()) : failure;
    }
    const auto samples = readChannel(number, type);
    return samples ? copyFrom(samples->times, samples->values) : failure;
}

Answer<Interval> CBrevet::GetChannelMinMaxX(int position, ChannelType type) const
{
    const auto data = GetChannelData(position, type);
    if (!data)
        return failure;
    return data.value.times.extremes(0, data.value.times.size());
}

Answer<Interval> CBrevet::GetChannelMinMaxY(int number, ChannelType type) const
{
    if (type == ChannelType::None)
        return failure;
    if (isComtrade()) {
        const YRecord::Trace* trace = m_comtradeRecord->getTrace(number);
        if (!trace)
            return failure;
        return trace->samples.extremes(0, trace->samples.size());
    }

    const CRecordAssert guard(m_record.get());
    if (type == ChannelType::Digital)
        return Interval{-100, 100};
    const auto header = reportingFailure([&] { return guard(guard->GetChanHdrs(type, number)); });
    if (!header)
        return failure;
    return Interval{header->minimum, header->maximum};
}

bool CBrevet::isChannelTypeVORANTrend(ChannelType type) const
{
    return !isComtrade() && type != ChannelType::TrendLog &&
           isBetween(type, ChannelType::TrendMagnitude, ChannelType::TrendPowerFactor);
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

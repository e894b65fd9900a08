// The product of a record and its start and stop times.
#include "record_file/generic_record.h"

#include "record_file/record_reader.h"

#include <algorithm>

namespace zek::orsel {
namespace {

constexpr std::int64_t MicrosecondsPerSecond = 1'000'000;

/// The time that `sampleCount` samples take, in whole microseconds.
std::int64_t spanOf(std::uint32_t sampleCount, int rate)
{
    return rate > 0 ? sampleCount * MicrosecondsPerSecond / rate : 0;
}

sRcdTime shifted(sRcdTime time, std::int64_t microseconds)
{
    const std::int64_t total =
        std::max<std::int64_t>(0, time.seconds * MicrosecondsPerSecond + time.microseconds + microseconds);
    time.seconds = static_cast<std::uint32_t>(total / MicrosecondsPerSecond);
    time.microseconds = static_cast<std::uint32_t>(total % MicrosecondsPerSecond);
    return time;
}

} // namespace

bool cGenericRecord::IsValidCRC()
{
    return IsRecordOpen() || ReopenRecord(AiffMode::Read);
}

Product cGenericRecord::GetProductType() const
{
    const bool isMx2 = headerBlock().ident.model.compare(QLatin1String("MX2"), Qt::CaseInsensitive) == 0;
    return productCode() == Product::Hdrv && isMx2 ? Product::HdrvMx2 : productCode();
}

std::optional<QString> cGenericRecord::GetPhase()
{
    if (GetProductType() != Product::HdrvMx2)
        return std::nullopt;
    const std::optional<std::vector<sRcdAnlgChanInfo>> headers = GetChanHdrs();
    if (!headers || headers->empty())
        return std::nullopt;

    const QString prefix = headers->front().name.left(2).toUpper();
    if (prefix != u"A:" && prefix != u"B:" && prefix != u"C:")
        return std::nullopt;
    return prefix.left(1);
}

std::optional<sRcdTime> cGenericRecord::GetStartTime()
{
    const std::optional<sRcdTime> trigger = GetTime();
    return trigger ? edgeTime(Edge::Start, *trigger) : std::nullopt;
}

std::optional<sRcdTime> cGenericRecord::GetStopTime(const sRcdTime& start)
{
    return ReopenRecord(AiffMode::Read) ? edgeTime(Edge::Stop, start) : std::nullopt;
}

std::optional<sRcdTime> cGenericRecord::GetStartTime(ChannelType type)
{
    const std::optional<sRcdTime> trigger = GetTime();
    return trigger ? channelEdgeTime(Edge::Start, *trigger, type) : std::nullopt;
}

std::optional<sRcdTime> cGenericRecord::GetStopTime(const sRcdTime& start, ChannelType type)
{
    return channelEdgeTime(Edge::Stop, start, type);
}

/// The type of record whose rule gives this one's times.
RecordType cGenericRecord::timingRule() const
{
    if (version() >= record_version::TypeBits)
        return GetRecordType();
    switch (headerBlock().header.typeBits) {
    case old_type_bits::Disturbance:
        return RecordType::Fault;
    case old_type_bits::TrendLog:
        return RecordType::TrendLog;
    default:
        return RecordType::Unknown;
    }
}

/// Channel 0, or else the first in the file: a recorder numbers its channels by input, and stores no unused ones.
std::optional<sRcdAnlgChanInfo> cGenericRecord::firstHeader(ChannelType type)
{
    const std::optional<std::vector<sRcdAnlgChanInfo>> headers = GetChanHdrs(type);
    if (!headers)
        return std::nullopt;
    if (headers->empty()) {
        setError(RecordError::ChannelNotFound);
        return std::nullopt;
    }
    const auto zero = std::ranges::find(*headers, 0, &sRcdAnlgChanInfo::number);
    return zero == headers->end() ? headers->front() : *zero;
}

/// `origin` is the trigger time for the start, and the start for the stop.
std::optional<sRcdTime> cGenericRecord::edgeTime(Edge edge, sRcdTime origin)
{
    const bool isStart = edge == Edge::Start;
    switch (timingRule()) {
    case RecordType::Fault:
    case RecordType::Swing:
    case RecordType::FaultAndSwing: {
        const std::optional<std::int64_t> span = sampledSpan(edge);
        return span ? std::optional(shifted(origin, isStart ? -*span : *span)) : std::nullopt;
    }
    case RecordType::TrendLog: {
        const std::optional<std::uint32_t> second = trendLogSecond(edge);
        origin.seconds = second.value_or(0);
        return second ? std::optional(origin) : std::nullopt;
    }
    case RecordType::LinkedTrend: {
        const sTrendCombinedRcdId period = headerBlock().header.trendPeriod();
        const OleDate date(isStart ? period.from : period.to);
        if (!date.isValid())
            return std::nullopt;
        origin.seconds = static_cast<std::uint32_t>(date.toDateTime().toSecsSinceEpoch());
        return origin;
    }
    case RecordType::EventLog:
        if (const std::optional<std::vector<sEvent>> events = GetEventList()) {
            const sEvent& event = isStart ? events->front() : events->back();
            origin.seconds = event.Secs;
            origin.microseconds = event.microseconds;
        }
        return origin;
    case RecordType::Continuous:
        return origin;
    case RecordType::FaultSwingAndTrend:
        return isStart ? std::optional(origin) : std::nullopt;
    case RecordType::Trend:
        setError(RecordError::InappropriateCall);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

/// Microseconds from the first sample to the trigger, or to the end, of the channels that last longest.
std::optional<std::int64_t> cGenericRecord::sampledSpan(Edge edge)
{
    const RecordType rule = timingRule();
    const bool lacksSwingAnalogs = productCode() == Product::Kdrv || productCode() == Product::Hdrv;

    std::vector<std::optional<sRcdAnlgChanInfo>> headers;
    if (includes(rule, RecordType::Fault))
        headers.push_back(firstHeader(ChannelType::FaultAnalog));
    if (rule == RecordType::Swing && lacksSwingAnalogs)
        headers.push_back(GetFirstLSChanHdr());
    else if (includes(rule, RecordType::Swing))
        headers.push_back(firstHeader(ChannelType::SwingAnalog));

    std::int64_t longest = 0;
    for (const std::optional<sRcdAnlgChanInfo>& header : headers) {
        if (!header)
            return std::nullopt;
        const std::uint32_t count = edge == Edge::Start ? header->pretriggerCount : header->sampleCount;
        longest = std::max(longest, spanOf(count, header->sampleRate));
    }
    return longest;
}

std::optional<std::uint32_t> cGenericRecord::trendLogSecond(Edge edge)
{
    const bool hasAnalogs = GetNumChans(ChannelType::FaultAnalog).value_or(0) > 0;
    const ChannelType type = hasAnalogs ? ChannelType::FaultAnalog : ChannelType::TrendLog;
    const std::optional<sRcdAnlgChanInfo> header = firstHeader(type);
    const std::optional<ChannelSamples> channel = header ? GetChan(header->number, type) : std::nullopt;
    if (!channel || channel->times.empty())
        return std::nullopt;
    return static_cast<std::uint32_t>(edge == Edge::Start ? channel->times.front() : channel->times.back());
}

std::optional<sRcdTime> cGenericRecord::channelEdgeTime(Edge edge, const sRcdTime& origin, ChannelType type)
{
    if (type == ChannelType::Digital || GetNumChans(type).value_or(0) == 0)
        return std::nullopt;

    const RecordType kind = GetRecordType();
    if (kind == RecordType::Continuous)
        return origin;
    if (kind != RecordType::Fault && kind != RecordType::Swing && kind != RecordType::FaultAndSwing)
        return std::nullopt;

    const std::optional<sRcdAnlgChanInfo> header = firstHeader(type);
    if (!header)
        return std::nullopt;
    return shifted(origin, edge == Edge::Start ? -spanOf(header->pretriggerCount, header->sampleRate)
                                               : spanOf(header->sampleCount, header->sampleRate));
}

std::optional<sRcdAnlgChanInfo> cGenericRecord::GetFirstLSChanHdr()
{
    if (!ReopenRecord(AiffMode::Read) || GetRecordType() != RecordType::Swing)
        return std::nullopt;
    for (const Chunk& chunk : chunks()) {
        const std::optional<ChannelType> type = channelTypeOf(chunk.id);
        if (type && hasFlag(*type, ChannelFlag::Swing))
            return firstHeader(*type);
    }
    return std::nullopt;
}

} // namespace zek::orsel

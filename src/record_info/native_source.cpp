// Identity and times read from a native record.
#include "record_info/native_source.h"

#include "platform/core/text.h"
#include "record_file/format/units.h"
#include "record_file/generic_record.h"
#include "record_file/record_error.h"
#include "record_info/brevet.h"
#include "record_info/record_exception.h"

#include <map>
#include <new>

namespace zek::brevet {
namespace {

std::optional<orsel::sRcdTime> startOf(orsel::cGenericRecord* record)
{
    return record ? record->GetStartTime() : std::nullopt;
}

QString withMicroseconds(const std::optional<orsel::sRcdTime>& time, const char* pattern)
{
    return time ? formatTime(localTime(time->seconds), pattern) + format(".%06d", time->microseconds) : QString();
}

template <typename Header>
const Header* at(const std::vector<Header>& headers, int position)
{
    return position >= 0 && position < std::ssize(headers) ? &headers[position] : nullptr;
}

} // namespace

const std::vector<orsel::sRcdAnlgChanInfo>& NativeSource::headersOf(orsel::ChannelType type) const
{
    if (!m_headers.contains(type)) {
        const CRecordAssert guard(m_record.get());
        const bool hasAny = channelCount(type) > 0;
        m_headers[type] = hasAny ? guard(guard->GetChanHdrs(type)) : std::vector<orsel::sRcdAnlgChanInfo>();
    }
    return m_headers[type];
}

const std::vector<orsel::sRcdDigChanInfo>& NativeSource::digitalHeadersOnce() const
{
    if (!m_digitalHeaders) {
        const CRecordAssert guard(m_record.get());
        const bool hasAny = channelCount(orsel::ChannelType::Digital) > 0;
        m_digitalHeaders = hasAny ? guard(guard->GetDigChanHdrs()) : std::vector<orsel::sRcdDigChanInfo>();
    }
    return *m_digitalHeaders;
}

const orsel::sRcdAnlgChanInfo* NativeSource::analogHeader(ChannelRef channel) const
{
    const CRecordAssert recordMustExist(m_record.get());
    if (channel.type == orsel::ChannelType::Digital)
        return nullptr;
    return reportingFailure([&] { return at(headersOf(channel.type), channel.position); }).value_or(nullptr);
}

const orsel::sRcdDigChanInfo* NativeSource::digitalHeader(int position) const
{
    const CRecordAssert recordMustExist(m_record.get());
    return reportingFailure([&] { return at(digitalHeadersOnce(), position); }).value_or(nullptr);
}

void NativeSource::forget()
{
    m_headers.clear();
    m_digitalHeaders.reset();
    m_names.clear();
    m_fullScales.clear();
    m_channels.clear();
    m_timeAxes.clear();
}

bool NativeSource::isRecordOK() const
{
    // The viewer reads no record of a later format, whatever its check word says.
    constexpr int firstUnknownVersion = 12;
    if (!m_record || !m_record->IsValidCRC())
        return false;
    const auto header = m_record->GetRcdHeader();
    return (header ? header->version : -1) < firstUnknownVersion;
}

std::optional<orsel::sRcdIdent> NativeSource::recordId() const
{
    const CRecordAssert guard(m_record.get());
    return reportingFailure([&] { return guard(guard->GetId()); });
}

QString NativeSource::modelType() const
{
    return identity().model;
}

QString NativeSource::serialNumber() const
{
    const QString serial = identity().serialNumber;
    return serial.isEmpty() ? "Unknown" : serial;
}

QString NativeSource::iedName() const
{
    return identity().serialNumber;
}

QString NativeSource::stationName() const
{
    return identity().stationName;
}

std::optional<orsel::sRcdTime> NativeSource::timeInfo() const
{
    return m_record ? m_record->GetTime() : std::nullopt;
}

QString NativeSource::triggerTime() const
{
    return withMicroseconds(timeInfo(), "%Y/%b/%d %H:%M:%S");
}

QString NativeSource::triggerDate() const
{
    return triggerTime().section(' ', 0, 0);
}

QString NativeSource::firstSampleTimeOfDay() const
{
    return withMicroseconds(startOf(m_record.get()), "%H:%M:%S");
}

OleDate NativeSource::oleTriggerTime() const
{
    const auto time = timeInfo();
    return time ? OleDate::fromLocalSeconds(time->seconds) : OleDate();
}

QString NativeSource::triggerEvent() const
{
    return m_record ? m_record->GetTriggerEvent().value_or(QStringList()).value(0) : QString();
}

std::optional<SampleInstant> NativeSource::instantAt(orsel::ChannelType type, double time) const
{
    using Seconds = std::chrono::duration<double>;
    using Ticks = SampleInstant::Ticks;
    // The times of a trend count from 1970, all others from the record's own time.
    const bool isTrend = type == orsel::ChannelType::TrendLog || isRecorderTrend(type);
    const std::optional<orsel::sRcdTime> origin = isTrend ? orsel::sRcdTime{} : timeInfo();
    if (!origin)
        return std::nullopt;
    const Ticks since1970 = std::chrono::seconds(origin->seconds) +
                            std::chrono::round<Ticks>(std::chrono::microseconds(origin->microseconds) + Seconds(time));

    const auto second = std::chrono::floor<std::chrono::seconds>(since1970);
    const QDateTime local = localTime(second.count());
    const std::chrono::milliseconds clock(local.time().msecsSinceStartOfDay());
    return SampleInstant{since1970, clock + (since1970 - second), formatTime(local, "%Y/%b/%d")};
}

int NativeSource::channelCount(orsel::ChannelType type) const
{
    return CRecordAssert(m_record.get())->GetNumChans(type).value_or(-1);
}

std::optional<std::vector<orsel::sRcdAnlgChanInfo>> NativeSource::analogHeaders() const
{
    return CRecordAssert(m_record.get())->GetChanHdrs();
}

std::optional<std::vector<orsel::sRcdDigChanInfo>> NativeSource::digitalHeaders() const
{
    return CRecordAssert(m_record.get())->GetDigChanHdrs();
}

int NativeSource::channelNumber(ChannelRef channel) const
{
    if (channel.type == orsel::ChannelType::Digital)
        return digitalHeader(channel.position) ? channel.position : -1;
    const auto* header = analogHeader(channel);
    return header ? header->number : -1;
}

int NativeSource::sampleRate(ChannelRef channel) const
{
    if (channel.type == orsel::ChannelType::Digital) {
        const auto* header = digitalHeader(channel.position);
        return header ? header->sampleRate : -1;
    }
    const auto* header = analogHeader(channel);
    return header ? header->sampleRate : -1;
}

int NativeSource::sampleCount(ChannelRef channel) const
{
    return saturated(channel.type == orsel::ChannelType::Digital ? digitalHeader(channel.position)->sampleCount
                                                                 : analogHeader(channel)->sampleCount);
}

Answer<orsel::sRcdAnlgChanInfo> NativeSource::channelHeader(ChannelRef channel) const
{
    if (const auto* header = analogHeader(channel))
        return *header;
    return channel.type == orsel::ChannelType::Digital ? QueryStatus::NoAnalogHeader : QueryStatus::Failure;
}

QString NativeSource::channelTypeName(orsel::ChannelType type) const
{
    using enum orsel::ChannelType;
    static const std::map<orsel::ChannelType, const char*> names = {
        {Digital, "High Speed External"},
        {FaultAnalog, "High Speed Analog"},
        {FaultNegativeSequence, "High Speed Neg. Seq."},
        {FaultPositiveSequence, "High Speed Pos. Seq."},
        {FaultZeroSequence, "High Speed Zero Seq."},
        {FaultSingleHarmonic, "High Speed Single Harmonic"},
        {FaultSummation, "High Speed Summation"},
        {FaultWatts, "High Speed Watts"},
        {FaultThd, "High Speed THD"},
        {SwingAnalog, "Low Speed Analog"},
        {SwingPositiveSequence, "Low Speed Pos. Seq."},
        {SwingSummation, "Low Speed Summation"},
        {SwingWatts, "Low Speed Watts"},
        {SwingVars, "Low Speed VARs"},
        {SwingFrequency, "Frequency"},
        {SwingImpedance, "Low Speed Impedance"},
        {Time, "Time chan"},
        {TrendMagnitude, "Trend Analog Mag."},
        {TrendAngle, "Trend Analog Angle"},
        {TrendThd, "Trend Analog THD"},
        {TrendSingleHarmonic, "Trend Analog"},
        {TrendDc, "Trend Analog DC"},
        {TrendSummationMagnitude, "Trend Summation Mag."},
        {TrendSummationAngle, "Trend Summation Angle"},
        {TrendZeroSequence, "Trend Zero Seq."},
        {TrendPositiveSequence, "Trend Pos. Seq."},
        {TrendNegativeSequence, "Trend Neg. Seq."},
        {TrendWatts, "Trend Watts"},
        {TrendVars, "Trend Vars"},
        {TrendVoltAmperes, "Trend VA"},
        {TrendImpedanceMagnitude, "Trend Impedance Mag."},
        {TrendImpedanceAngle, "Trend Impedance Angle"},
        {TrendFrequency, "Trend Frequency"},
        {TrendLog, "Trend Analog Channel"},
        {TrendEvents, "Trend Event"},
    };
    return names.contains(type) ? names.at(type) : "Unknown";
}

int NativeSource::channelQuantity(ChannelRef channel) const
{
    const auto* header = analogHeader(channel);
    if (!header)
        return 0;
    const bool swapped =
        m_record->productCode() == orsel::Product::Voran && header->domain == orsel::UnitDomain::AlternateUnit;
    return int(swapped ? header->alternateUnit : header->unit);
}

int NativeSource::altChannelQuantity(ChannelRef channel) const
{
    const auto* header = analogHeader(channel);
    if (!header)
        return 0;
    return int(header->domain == orsel::UnitDomain::AlternateUnit ? header->unit : header->alternateUnit);
}

QString NativeSource::altChannelUnit(ChannelRef channel) const
{
    return orsel::unitText(altChannelQuantity(channel));
}

int NativeSource::domainType(ChannelRef channel) const
{
    if (const auto* header = analogHeader(channel))
        return int(header->domain);
    return int(channel.type == orsel::ChannelType::Digital ? orsel::UnitDomain::Unset
                                                           : orsel::UnitDomain::AlternateUnit);
}

double NativeSource::scaleFactor(ChannelRef channel) const
{
    // Anything larger is a field that the device never filled.
    constexpr double largestRatio = 1e13;
    const auto* header = analogHeader(channel);
    if (!header || header->primaryScale > largestRatio)
        return 1;
    const bool applies =
        !CBrevet::isChannelRecorded(channel.type) || (header->flags & orsel::sRcdAnlgChanInfo::HasPrimaryScale);
    return applies ? header->primaryScale : 1;
}

orsel::Phase NativeSource::phase(ChannelRef channel) const
{
    const auto* header = analogHeader(channel);
    return header ? header->phase : orsel::Phase::None;
}

double NativeSource::skew(ChannelRef channel) const
{
    const auto* header = channel.type == orsel::ChannelType::FaultAnalog ? analogHeader(channel) : nullptr;
    return header ? header->skew : 0;
}

QString NativeSource::channelName(ChannelRef channel) const
{
    return channelNames(channel.type).value(channel.position);
}

QStringList NativeSource::channelNames(orsel::ChannelType type) const
{
    if (!m_names.contains(type))
        m_names[type] = readNames(type);
    return m_names[type];
}

QStringList NativeSource::readNames(orsel::ChannelType type) const
{
    QStringList names;
    const auto add = [&names](const QString& name, const char* patternWhenEmpty) {
        names.append(name.isEmpty() ? format(patternWhenEmpty, names.size()) : name);
    };
    if (type == orsel::ChannelType::Digital) {
        for (const auto& header : digitalHeadersOnce())
            add(header.name, "ExternalChannel %d");
        return names;
    }

    const CRecordAssert guard(m_record.get());
    const bool isTrend = isRecorderTrend(type);
    const bool hasDisplayNames = isTrend && m_type == orsel::RecordType::LinkedTrend && !headersOf(type).empty();
    if (hasDisplayNames) {
        for (const auto& header : guard(guard->GetNamedChanHdrs(type)))
            add(header.displayName, "%d");
    }
    for (const auto& header : headersOf(type)) {
        m_fullScales[{type, header.number}] = header.fullScale;
        if (!hasDisplayNames)
            add(header.name, isTrend ? "%d" : "Analogchannel%d ");
    }
    return names;
}

std::optional<double> NativeSource::fullScale(int number, orsel::ChannelType type) const
{
    const auto known = m_fullScales.find({type, number});
    return known == m_fullScales.end() ? std::nullopt : std::optional(known->second);
}

std::optional<orsel::ChannelSamples> NativeSource::channelSamples(int number, orsel::ChannelType type) const
{
    const CRecordAssert guard(m_record.get());
    return reportingFailure([&] { return guard(guard->GetChan(number, type)); });
}

/// Most channels of a record are sampled together, and one array of times serves them all.
SampleArray NativeSource::sharedTimeAxis(std::vector<double> times) const
{
    for (const SampleArray& axis : m_timeAxes) {
        if (axis.holds(times))
            return axis;
    }
    return m_timeAxes.emplace_back(std::move(times));
}

Answer<ChannelData> NativeSource::channelData(ChannelRef channel) const
{
    if (const auto cached = m_channels.find(channel); cached != m_channels.end())
        return cached->second;
    const int number = channelNumber(channel);

    // Kept as the file has them; a failure is left to the plain read below, which reports it. A channel that the
    // memory cannot hold as codes cannot be held as values either, and the facade tells the user so.
    const CRecordAssert record(m_record.get());
    auto coded = record->GetChanCodes(number, channel.type);
    if (!coded && record->errorCode() == orsel::RecordError::OutOfMemory)
        throw std::bad_alloc();
    if (coded) {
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
        return m_channels[channel] = {std::move(times), std::move(values)};
    }

    auto samples = channelSamples(number, channel.type);
    if (!samples)
        return QueryStatus::Failure;
    if (isRecorderTrend(channel.type))
        trendDatesToSeconds(samples->times, samples->values);
    return m_channels[channel] = {sharedTimeAxis(std::move(samples->times)), SampleArray(std::move(samples->values))};
}

Answer<Interval> NativeSource::valueRange(int number, orsel::ChannelType type) const
{
    const CRecordAssert guard(m_record.get());
    if (type == orsel::ChannelType::Digital)
        return Interval{-100, 100};
    const auto header = reportingFailure([&] { return guard(guard->GetChanHdrs(type, number)); });
    if (!header)
        return QueryStatus::Failure;
    return Interval{header->minimum, header->maximum};
}

bool NativeSource::isRecorderTrend(orsel::ChannelType type) const
{
    using enum orsel::ChannelType;
    return type != TrendLog && type >= TrendMagnitude && type <= TrendPowerFactor;
}

QString NativeSource::channelDescription(ChannelRef channel, const QString& fileName) const
{
    const orsel::sRcdIdent id = identity();
    const QDateTime trigger = localTime(timeInfo().value_or(orsel::sRcdTime{}).seconds);
    const QString name = channelNumber(channel) < 0 ? QString() : channelName(channel);
    return QStringList{"Make:\t\t" + id.productName,
                       "Name:\t\t" + name,
                       "Type:\t\t" + channelTypeName(channel.type),
                       "TriggerTime:\t" + formatTime(trigger, "%Y-%b-%d  %H : %M : %S"),
                       "Station:\t" + id.stationName,
                       "Location:\t" + id.location,
                       "UnitID:\t\t" + id.unitId,
                       "File:\t\t" + fileName}
        .join('\n');
}

} // namespace zek::brevet

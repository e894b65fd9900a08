// Identity and times read from a COMTRADE configuration.
#include "record_info/comtrade_source.h"

#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "record_file/format/units.h"
#include "record_info/comtrade/comtrade_reader.h"
#include "toolkit/graph/data/y_record.h"

#include <cmath>

namespace zek::brevet {
namespace {

/// Null unless the position is among the first as many traces as the type has channels.
const YRecord::Trace* traceOf(const ComtradeReader& reader, int position, orsel::ChannelType type)
{
    return position < reader.getChannels(type) ? reader.record().getTrace(position) : nullptr;
}

} // namespace

bool ComtradeSource::isRecordOK() const
{
    return m_reader.isLoaded();
}

std::optional<orsel::sRcdIdent> ComtradeSource::recordId() const
{
    constexpr int fieldLength = 20;
    const ComtradeConfiguration& configuration = m_reader.configuration();
    const QString id = configuration.id.left(fieldLength);
    return orsel::sRcdIdent{.productName = "COMTRADE",
                            .model = "COMTRADE",
                            .serialNumber = "COMREADE",
                            .settingsVersion = QString::number(int(configuration.revision)),
                            .systemFrequency = int(std::lround(m_reader.getSystemFrequency())),
                            .stationName = configuration.station.left(fieldLength),
                            .stationNumber = id,
                            .location = id,
                            .unitId = id};
}

QString ComtradeSource::serialNumber() const
{
    return stationName() + '_' + m_reader.configuration().id;
}

QString ComtradeSource::iedName() const
{
    return "COMTRADE_" + serialNumber();
}

QString ComtradeSource::stationName() const
{
    return m_reader.configuration().station;
}

QString ComtradeSource::triggerTime() const
{
    return m_reader.configuration().triggerStamp;
}

QString ComtradeSource::triggerDate() const
{
    return triggerTime().section(',', 0, 0);
}

QString ComtradeSource::firstSampleTimeOfDay() const
{
    return firstSampleStamp().section(',', 1, 1);
}

QString ComtradeSource::firstSampleStamp() const
{
    return m_reader.configuration().firstSampleStamp;
}

std::optional<double> ComtradeSource::triggerInstant() const
{
    if (m_record.isEmpty())
        return std::nullopt;
    const ComtradeStamps stamps = m_reader.stamps();
    const auto& first = stamps.firstSample;
    const auto& trigger = stamps.trigger;
    if (!trigger || !first) {
        prompts::warn(format("Invalid %s information in the COMTRADE configuration file",
                             trigger ? "first data point" : "trigger time"));
        return std::nullopt;
    }
    return double(trigger->seconds - first->seconds) + (trigger->fraction - first->fraction) +
           m_record.getDomainValue(0);
}

/// The first sample's date that many days on, in the order of day and month in which the stamps were read.
QString ComtradeSource::dateAfter(std::int64_t days) const
{
    const ComtradeStamps stamps = m_reader.stamps();
    if (!stamps.firstSample)
        return {};
    const QDate day = QDateTime::fromSecsSinceEpoch(stamps.firstSample->seconds, Qt::UTC).date().addDays(days);
    return day.toString(stamps.isDayFirst ? u"dd/MM/yyyy" : u"MM/dd/yyyy");
}

/// The first sample's time of day, and the time from it.
std::optional<SampleInstant> ComtradeSource::instantAt(orsel::ChannelType, double time) const
{
    using Seconds = std::chrono::duration<double>;
    const QStringList fields = firstSampleTimeOfDay().split(':');
    const auto hours = parseInt(fields.value(0));
    const auto minutes = parseInt(fields.value(1));
    const auto seconds = parseDouble(fields.value(2));
    if (m_record.isEmpty() || !hours || !minutes || !seconds || *hours < 0 || *hours > 23 || *minutes < 0 ||
        *minutes > 59 || *seconds < 0 || *seconds >= 61) {
        return std::nullopt;
    }
    const SampleInstant::Ticks sinceMidnight =
        std::chrono::hours(*hours) + std::chrono::minutes(*minutes) +
        std::chrono::round<SampleInstant::Ticks>(Seconds(*seconds + time - m_record.getDomainValue(0)));
    const auto days = std::chrono::floor<std::chrono::days>(sinceMidnight);
    return SampleInstant{sinceMidnight, sinceMidnight - days, dateAfter(days.count())};
}

int ComtradeSource::channelCount(orsel::ChannelType type) const
{
    return m_reader.getChannels(type);
}

/// The status traces follow the analog ones in the one list of traces.
int ComtradeSource::firstPosition(orsel::ChannelType type) const
{
    return type == orsel::ChannelType::Digital ? channelCount(orsel::ChannelType::FaultAnalog) : 0;
}

int ComtradeSource::channelNumber(ChannelRef channel) const
{
    return m_record.getTrace(channel.position) ? channel.position : -1;
}

int ComtradeSource::sampleRate(ChannelRef) const
{
    return saturated(m_reader.getSampleRate());
}

int ComtradeSource::sampleCount(ChannelRef) const
{
    return m_record.getSampleCount();
}

/// Each entry of the sampling table times the samples up to its last sample number, and the last one those beyond.
/// Where an entry's rate is 0, the stamps time its samples, and their mean rate counts for them.
std::vector<RateSpan> ComtradeSource::rateSpans(ChannelRef channel) const
{
    const int count = sampleCount(channel);
    const auto& rates = m_reader.configuration().rates;
    if (rates.empty())
        return {{m_reader.getSampleRate(), 0, count}};
    // An entry's steps begin at the last sample of the entry before; the mean is a whole number, as for a record
    // without rates.
    const auto rateOf = [&](double written, int first, int end) {
        if (written > 0)
            return written;
        const int from = std::max(first - 1, 0);
        const double duration = m_record.getDomainValue(end - 1) - m_record.getDomainValue(from);
        return duration > 0 ? std::round((end - 1 - from) / duration) : 0.0;
    };
    std::vector<RateSpan> spans;
    for (const YRecord::SampleInfo& span : rates) {
        const int first = spans.empty() ? 0 : spans.back().end;
        const int end = std::min(span.end, count);
        if (end > first)
            spans.push_back({rateOf(span.rate, first, end), first, end});
    }
    if (const int first = spans.empty() ? 0 : spans.back().end; first < count || spans.empty())
        spans.push_back({count > 0 ? rateOf(rates.back().rate, first, count) : rates.back().rate, first, count});
    return spans;
}

Answer<orsel::sRcdAnlgChanInfo> ComtradeSource::channelHeader(ChannelRef channel) const
{
    if (!m_record.getTrace(channel.position))
        return QueryStatus::Failure;
    // The field has 16 bits; sampleRate gives any rate.
    const int rate = std::min<int>(sampleRate(channel), std::numeric_limits<std::int16_t>::max());
    return orsel::sRcdAnlgChanInfo{
        .number = std::uint16_t(channel.position), .type = channel.type, .sampleRate = std::int16_t(rate)};
}

int ComtradeSource::channelQuantity(ChannelRef channel) const
{
    // The samples are in the base unit, also of a unit that has no code of its own.
    const auto* trace = traceOf(m_reader, channel.position, channel.type);
    return trace ? orsel::quantityOf(orsel::GetAlternateUnit(trace->units).text) : 0;
}

int ComtradeSource::altChannelQuantity(ChannelRef channel) const
{
    const auto* trace = traceOf(m_reader, channel.position, channel.type);
    return trace ? orsel::quantityOf(trace->units) : 0;
}

QString ComtradeSource::altChannelUnit(ChannelRef channel) const
{
    return channelUnit(channel);
}

/// A unit that the table lacks, such as "deg" or "°", is shown as the record writes it.
QString ComtradeSource::channelUnit(ChannelRef channel) const
{
    if (const int quantity = channelQuantity(channel))
        return orsel::unitText(quantity);
    const auto* trace = traceOf(m_reader, channel.position, channel.type);
    return trace ? orsel::GetAlternateUnit(trace->units).text : QString();
}

int ComtradeSource::domainType(ChannelRef) const
{
    return int(orsel::UnitDomain::AlternateUnit);
}

double ComtradeSource::scaleFactor(ChannelRef channel) const
{
    return m_reader.GetPrimaryScaleFactor(channel.position);
}

orsel::Phase ComtradeSource::phase(ChannelRef channel) const
{
    if (const auto* trace = traceOf(m_reader, channel.position, channel.type)) {
        for (const auto& [letter, phase] :
             {std::pair{"A", orsel::Phase::A}, {"B", orsel::Phase::B}, {"C", orsel::Phase::C}}) {
            if (trace->phase == letter)
                return phase;
        }
    }
    return orsel::Phase::None;
}

/// A blank or unreadable skew counts as none.
double ComtradeSource::skew(ChannelRef channel) const
{
    const auto* trace =
        channel.type == orsel::ChannelType::Digital ? nullptr : traceOf(m_reader, channel.position, channel.type);
    return trace && !trace->digital && std::isfinite(trace->skew) ? trace->skew : 0;
}

QString ComtradeSource::channelName(ChannelRef channel) const
{
    return m_record.getTrace(channel.position)->name;
}

QStringList ComtradeSource::channelNames(orsel::ChannelType) const
{
    return m_record.getTraceNames();
}

Answer<ChannelData> ComtradeSource::channelData(ChannelRef channel) const
{
    return ChannelData{m_record.domain.samples, m_record.getTrace(channel.position)->samples};
}

std::optional<orsel::ChannelSamples> ComtradeSource::channelSamples(int number, orsel::ChannelType) const
{
    const YRecord::Trace* trace = m_record.getTrace(number);
    if (!trace)
        return std::nullopt;
    orsel::ChannelSamples samples;
    samples.times = m_record.domain.samples.toVector();
    samples.values = trace->samples.toVector();
    return samples;
}

Answer<Interval> ComtradeSource::valueRange(int number, orsel::ChannelType) const
{
    const YRecord::Trace* trace = m_record.getTrace(number);
    if (!trace)
        return QueryStatus::Failure;
    return trace->samples.extremes(0, trace->samples.size());
}

} // namespace zek::brevet

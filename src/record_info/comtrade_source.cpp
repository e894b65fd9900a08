// Identity and times read from a COMTRADE configuration.
#include "record_info/comtrade_source.h"

#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "record_file/format/units.h"
#include "record_info/comtrade/comtrade_reader.h"
#include "toolkit/graph/data/y_record.h"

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
                            .systemFrequency = m_reader.getSystemFrequency(),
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
    const ComtradeRevision revision = m_reader.configuration().revision;
    const auto trigger = parseStamp(triggerTime(), revision);
    const auto first = parseStamp(firstSampleStamp(), revision);
    if (!trigger || !first) {
        prompts::warn(format("Invalid %s information in the COMTRADE configuration file",
                             trigger ? "first data point" : "trigger time"));
        return std::nullopt;
    }
    return double(trigger->seconds - first->seconds) + (trigger->fraction - first->fraction) +
           m_record.getDomainValue(0);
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

int ComtradeSource::channelNumber(int position, orsel::ChannelType) const
{
    return m_record.getTrace(position) ? position : -1;
}

int ComtradeSource::sampleRate(int, orsel::ChannelType) const
{
    return saturated(m_reader.getSampleRate());
}

int ComtradeSource::sampleCount(int, orsel::ChannelType) const
{
    return m_record.getSampleCount();
}

Answer<orsel::sRcdAnlgChanInfo> ComtradeSource::channelHeader(int position, orsel::ChannelType type) const
{
    if (!m_record.getTrace(position))
        return QueryStatus::Failure;
    // The field has 16 bits; sampleRate gives any rate.
    const int rate = std::min<int>(sampleRate(position, type), std::numeric_limits<std::int16_t>::max());
    return orsel::sRcdAnlgChanInfo{.number = std::uint16_t(position), .type = type, .sampleRate = std::int16_t(rate)};
}

int ComtradeSource::channelQuantity(int position, orsel::ChannelType type) const
{
    // The samples are in the base unit, also of a unit that has no code of its own.
    const auto* trace = traceOf(m_reader, position, type);
    return trace ? orsel::quantityOf(orsel::GetAlternateUnit(trace->units).text) : 0;
}

int ComtradeSource::altChannelQuantity(int position, orsel::ChannelType type) const
{
    const auto* trace = traceOf(m_reader, position, type);
    return trace ? orsel::quantityOf(trace->units) : 0;
}

QString ComtradeSource::altChannelUnit(int position, orsel::ChannelType type) const
{
    return orsel::unitText(channelQuantity(position, type));
}

int ComtradeSource::domainType(int, orsel::ChannelType) const
{
    return int(orsel::UnitDomain::AlternateUnit);
}

double ComtradeSource::scaleFactor(int position, orsel::ChannelType) const
{
    return m_reader.GetPrimaryScaleFactor(position);
}

orsel::Phase ComtradeSource::phase(int position, orsel::ChannelType type) const
{
    if (const auto* trace = traceOf(m_reader, position, type)) {
        for (const auto& [letter, phase] :
             {std::pair{"A", orsel::Phase::A}, {"B", orsel::Phase::B}, {"C", orsel::Phase::C}}) {
            if (trace->phase == letter)
                return phase;
        }
    }
    return orsel::Phase::None;
}

QString ComtradeSource::channelName(int position, orsel::ChannelType) const
{
    return m_record.getTrace(position)->name;
}

QStringList ComtradeSource::channelNames(orsel::ChannelType) const
{
    return m_record.getTraceNames();
}

Answer<ChannelData> ComtradeSource::channelData(int, int position, orsel::ChannelType) const
{
    return ChannelData{m_record.domain.samples, m_record.getTrace(position)->samples};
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

#include "record_info/event_channels.h"

#include "platform/core/text.h"
#include "record_file/generic_record.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zek::brevet {
namespace {

using orsel::ChannelType;

constexpr double countScale = 100.0 / 32767;
/// The value 1, in counts.
constexpr std::int16_t activeCount = 327;

struct Change {
    std::size_t sample;
    bool active;
};

struct InputHistory {
    int input = 0;
    std::vector<Change> changes;
};

double awayFromZero(double value)
{
    return value < 0 ? std::floor(value) : std::ceil(value);
}

std::size_t sampleOf(const orsel::sEvent& event, const orsel::sRcdTime& start, const orsel::sRcdAnlgChanInfo& timeBase)
{
    const double rate = timeBase.sampleRate;
    const double index = rate * (double(event.Secs) - start.seconds) +
                         awayFromZero(rate * (double(event.microseconds) - start.microseconds) / 1e6);
    return std::size_t(std::clamp<double>(index, 0, timeBase.sampleCount));
}

std::vector<std::int16_t> waveOf(const std::vector<Change>& changes, std::size_t sampleCount)
{
    std::vector<std::int16_t> samples(sampleCount, changes.front().active ? 0 : activeCount);
    for (const Change& change : changes)
        std::fill(samples.begin() + change.sample, samples.end(), change.active ? activeCount : 0);
    return samples;
}

orsel::sRcdAnlgChanInfo headerOf(const QString& name, int input, const orsel::sRcdAnlgChanInfo& timeBase)
{
    orsel::sRcdAnlgChanInfo header = timeBase;
    header.number = std::uint16_t(input);
    header.name = name;
    header.type = ChannelType::SwingDerivedEvent;
    header.unit = orsel::Unit::None;
    header.phase = orsel::Phase::Unset;
    header.flags = 0;
    header.domain = orsel::UnitDomain::Unset;
    header.compression = orsel::Compression::RequestFirstDifference;
    header.scale = countScale;
    header.offset = 0;
    header.skew = 0;
    header.fullScale = 1;
    header.primaryScale = 1;
    header.primaryOffset = 1;
    header.reservedFactors = {1, 1};
    header.phaseCorrection = 0;
    return header;
}

} // namespace

AppendOutcome AppendVORANEvents(orsel::cGenericRecord& record, const CVoranService& configuration)
{
    if (record.GetNumChans(ChannelType::SwingDerivedEvent).value_or(0) != 0)
        return AppendOutcome::NothingToAppend;
    const auto swingHeaders = record.GetChanHdrs(ChannelType::SwingAnalog);
    // The low-speed channels of a fault and swing record need not be the ones that start first.
    const auto start = record.GetRecordType() == orsel::RecordType::FaultAndSwing
                           ? record.GetStartTime(ChannelType::SwingAnalog)
                           : record.GetStartTime();
    const auto events = record.GetEventList();
    if (!swingHeaders || swingHeaders->empty() || !start || !events)
        return AppendOutcome::NothingToAppend;
    const orsel::sRcdAnlgChanInfo& timeBase = swingHeaders->front();
    // Reading the channel proves its sample count, for which arrays are about to be made.
    if (timeBase.sampleCount == 0 || !record.GetChan(timeBase.number, ChannelType::SwingAnalog))
        return AppendOutcome::NothingToAppend;

    std::map<QString, InputHistory> histories;
    for (const orsel::sEvent& event : *events) {
        if (!equalsIgnoreCase(event.Type, u"EI"))
            continue;
        if (const auto input = configuration.getDigChNo(event.ElementName, event.Description)) {
            InputHistory& history = histories[format("%s.%s.%s", event.ElementName, event.Type, event.Description)];
            history.input = *input;
            history.changes.push_back(
                {sampleOf(event, *start, timeBase),
                 equalsIgnoreCase(event.DetectorState, configuration.getDigitalState(*input).active)});
        }
    }

    for (const auto& [name, history] : histories) {
        orsel::sRcdAnlgChanInfo header = headerOf(name, history.input, timeBase);
        if (!record.Append(header, waveOf(history.changes, timeBase.sampleCount)))
            return AppendOutcome::Failed;
    }
    return histories.empty() ? AppendOutcome::NothingToAppend : AppendOutcome::Appended;
}

} // namespace zek::brevet

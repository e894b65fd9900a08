#include "record_file/derived/relay_swing_processors.h"

#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "record_file/quorra.h"

#include <algorithm>
#include <map>

namespace zek::orsel {
namespace {

using enum ChannelType;

constexpr double degreesPerRadian = 57.29577951308232;
constexpr std::size_t voltagePosition = 0;
constexpr std::size_t currentPosition = 2;

QString channelName(const QString& prefix, const QString& unitId)
{
    constexpr qsizetype longestWhole = 19;
    const QString name = prefix + unitId;
    return name.size() > longestWhole ? name.left(longestWhole - 1) + ".." : name;
}

Phasor impedanceOf(Phasor voltage, Phasor current)
{
    constexpr double leastCurrent = 0.01;
    return std::abs(current) < leastCurrent ? Phasor() : voltage / current;
}

} // namespace

void RelaySwingProcessor::chooseSource()
{
    useSource(m_record.GetNumChans(FaultAnalog).value_or(0) > 0 ? FaultAnalog : SwingPositiveSequence, voltagePosition);
}

std::vector<Phasor> RelaySwingProcessor::fetchPhasors(int realNumber) const
{
    const Values real = fetch(realNumber);
    const Values imaginary = fetch(realNumber + 1);
    return tabulate(m_length, [&](std::size_t i) { return Phasor(real[i], imaginary[i]); });
}

std::vector<RelayProcessor::Channel> RelaySwingProcessor::swingChannels(double voltageRatio,
                                                                        const std::vector<Current>& currents) const
{
    const QString unitId = m_record.GetId().value_or(sRcdIdent{}).unitId;
    const std::vector<Phasor> voltage = fetchPhasors(0);
    const auto amps = tabulate(currents.size(), [this](std::size_t k) { return fetchPhasors(2 * int(k + 1)); });

    // The new positive-sequence channels are numbered on from the recorded ones, not from an earlier run's.
    std::map<ChannelType, int> nextNumbers;
    if (m_sourceType == SwingPositiveSequence) {
        const auto firstDerived =
            std::ranges::find(m_headers, channelName("VL(Mag).", unitId), &sRcdAnlgChanInfo::name);
        nextNumbers[SwingPositiveSequence] = int(firstDerived - m_headers.begin());
    }

    std::vector<Channel> channels;
    const auto add = [&](const QString& prefix, ChannelType type, Unit unit, double ratio, Values values) {
        const bool isCurrent = prefix.startsWith('I');
        sRcdAnlgChanInfo header = headerAt(isCurrent ? currentPosition : voltagePosition);
        header.number = std::uint16_t(nextNumbers[type]++);
        header.name = channelName(prefix, unitId);
        header.type = type;
        header.unit = header.alternateUnit = unit;
        header.primaryScale = ratio;
        channels.push_back({header, std::move(values)});
    };
    const auto addPair = [&](const QString& stem, ChannelType type, Unit unit, double ratio,
                             std::span<const Phasor> phasors) {
        add(stem + "(Mag).", type, unit, ratio, magnitudesOf(phasors));
        add(stem + "(Angle).", type, Unit::Degrees, 1, degreesOf(phasors, degreesPerRadian));
    };
    const auto powerAt = [&](std::size_t k, std::size_t i) { return 3.0 * voltage[i] * std::conj(amps[k][i]); };

    addPair("VL", SwingPositiveSequence, Unit::Volts, voltageRatio, voltage);
    for (std::size_t k = 0; k < currents.size(); ++k)
        addPair("IL" + currents[k].label, SwingPositiveSequence, Unit::Amperes, currents[k].ratio, amps[k]);
    for (std::size_t k = 0; k < currents.size(); ++k) {
        add(format("P%s_3ø.", currents[k].label), SwingWatts, Unit::Watts, currents[k].ratio * voltageRatio,
            tabulate(m_length, [&](std::size_t i) { return powerAt(k, i).real(); }));
    }
    for (std::size_t k = 0; k < currents.size(); ++k) {
        add(format("Var%s_3ø.", currents[k].label), SwingVars, Unit::Vars, currents[k].ratio * voltageRatio,
            tabulate(m_length, [&](std::size_t i) { return powerAt(k, i).imag(); }));
    }
    for (std::size_t k = 0; k < currents.size(); ++k) {
        addPair(format("Z%s+ve", currents[k].label), SwingImpedance, Unit::Ohms, voltageRatio / currents[k].ratio,
                tabulate(m_length, [&](std::size_t i) { return impedanceOf(voltage[i], amps[k][i]); }));
    }
    return channels;
}

std::vector<RelayProcessor::Channel> cKDRVSwingProcessor::ComputeChannels()
{
    constexpr int highSpeedFrequency = 4;
    chooseSource();
    const bool isHighSpeed = m_sourceType == FaultAnalog;
    Values frequency = isHighSpeed ? fetch(highSpeedFrequency) : fetch(SwingFrequency, 0);

    auto channels =
        swingChannels(m_settings.real("LINE", "PT_RATIO", 1), {{"", m_settings.real("LINE", "CT_RATIO", 1)}});
    if (isHighSpeed) {
        sRcdAnlgChanInfo header = headerAt(highSpeedFrequency);
        header.number = 0;
        header.type = SwingFrequency;
        channels.push_back({header, std::move(frequency)});
    }
    return channels;
}

std::vector<RelayProcessor::Channel> cHDRVSwingProcessor::ComputeChannels()
{
    constexpr int inputCount = 6;
    chooseSource();
    if (!m_record.GetChanHdrs(m_sourceType, currentPosition))
        prompts::warn(m_record.Error());

    const auto currents = tabulate(inputCount, [this](std::size_t k) {
        return Current{QString::number(k + 1), m_settings.real(format("INPUT%d_CTCONN", k + 1), "CT_RATIO", 1)};
    });
    return swingChannels(m_settings.real("HDRVSYS", "BUS_PT_RATIO", 1), currents);
}

} // namespace zek::orsel

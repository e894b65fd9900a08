#include "viewer/impedance/calculators/positive_sequence_calculators.h"

namespace zek::sarvex {

using enum ImpedanceInput;

std::optional<ImpedanceInput> PosSeqCalculator::inputFor(const CChannelRecInfo& channel) const
{
    if (isVoltage(channel))
        return PosSeqVoltage;
    return isCurrent(channel) ? std::optional(PosSeqCurrent) : std::nullopt;
}

std::optional<ImpedanceCalculator::Results> PosSeqCalculator::calculate()
{
    const PhasorChannel voltage = phasorsOf(PosSeqVoltage);
    const PhasorChannel current = phasorsOf(PosSeqCurrent);
    const int count = std::min(voltage.size(), current.size());
    Points points(count, currentLimit(PosSeqVoltage));
    for (int index = 0; index < count; ++index)
        points.addLoop(voltage.at(index), current.at(index));

    const Ratios ratios = primaryRatios(PosSeqVoltage, PosSeqCurrent);
    return Results{slice(current.magnitudes.times, 0, count),
                   {{Loop::PositiveSequence, points.take()}},
                   ratios.voltage / ratios.other};
}

bool isNamedThreePhase(const CChannelRecInfo& channel)
{
    return channel.GetRecord()->GetChannelName(channel.channelRef()).value.contains(u"3Ø");
}

std::optional<ImpedanceInput> CLSWattVarImpedance::inputFor(const CChannelRecInfo& channel) const
{
    switch (channel.type) {
    case ChannelType::SwingWatts:
        return Watt;
    case ChannelType::SwingVars:
        return Var;
    case ChannelType::SwingPositiveSequence:
        return isVoltage(channel) ? std::optional(Volt) : std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<ImpedanceCalculator::Results> CLSWattVarImpedance::calculate()
{
    const SampleArray volts = samplesOf(Volt).values;
    const SampleArray watts = samplesOf(Watt).values;
    const brevet::ChannelData vars = samplesOf(Var);
    const int count = std::min({volts.size(), watts.size(), vars.values.size()});
    const double limit = currentLimit(Volt);
    // Only a recorder measures the power of a single phase.
    const int phases = record().isRecorder() && !isNamedThreePhase(channel(Watt)) ? 1 : 3;

    Points points(count, limit);
    for (int index = 0; index < count; ++index) {
        const double voltage = volts.at(index);
        const Phasor power(watts.at(index), vars.values.at(index));
        const double squaredPower = std::norm(power);
        const Phasor impedance = phases * voltage * voltage * power / squaredPower;
        if (squaredPower <= limit || voltage / std::abs(impedance) < limit)
            points.addGap();
        else
            points.add(impedance);
    }

    const Ratios ratios = primaryRatios(Volt, Watt);
    return Results{slice(vars.times, 0, count),
                   {{Loop::PositiveSequence, points.take()}},
                   ratios.voltage * ratios.voltage / ratios.other};
}

std::optional<ImpedanceInput> CImpedance::inputFor(const CChannelRecInfo& channel) const
{
    return channel.type == ChannelType::SwingImpedance ? std::optional(Impedance) : std::nullopt;
}

std::optional<ImpedanceCalculator::Results> CImpedance::calculate()
{
    const PhasorChannel impedance = phasorsOf(Impedance);
    Points points(impedance.size(), 0);
    for (int index = 0; index < impedance.size(); ++index)
        points.add(impedance.at(index));
    return Results{slice(impedance.magnitudes.times, 0, impedance.size()),
                   {{Loop::PositiveSequence, points.take()}},
                   record().GetChannelScaleFactor(channel(Impedance).channelRef())};
}

} // namespace zek::sarvex

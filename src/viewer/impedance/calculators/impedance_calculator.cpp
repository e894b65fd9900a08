#include "viewer/impedance/calculators/impedance_calculator.h"

namespace zek::sarvex {
namespace {

using enum orsel::Unit;
/// Base units in one of each unit.
using UnitFactors = std::map<orsel::Unit, double>;

const UnitFactors voltageFactors{{Volts, 1}, {Kilovolts, 1e3}, {Megavolts, 1e6}};
const UnitFactors currentFactors{{Amperes, 1}, {Milliamperes, 1e-3}, {Kiloamperes, 1e3}};
const UnitFactors powerFactors{{Watts, 1}, {Kilowatts, 1e3}, {Megawatts, 1e6}};

bool unitHas(const CChannelRecInfo& channel, char letter)
{
    return channel.GetRecord()->GetChannelUnit(channel.channelRef()).contains(letter, Qt::CaseInsensitive);
}

std::optional<double> factorOf(const CChannelRecInfo& channel, const UnitFactors& factors)
{
    const auto row = factors.find(orsel::Unit(channel.GetRecord()->GetChannelQuantity(channel.channelRef())));
    return row == factors.end() ? std::nullopt : std::optional(row->second);
}

double scaleOf(const CChannelRecInfo& channel)
{
    return channel.GetRecord()->GetChannelScaleFactor(channel.channelRef());
}

} // namespace

ImpedanceCalculator::Points::Points(int expectedCount, double currentLimit) : m_currentLimit(currentLimit)
{
    m_r.reserve(expectedCount);
    m_x.reserve(expectedCount);
}

void ImpedanceCalculator::Points::add(Phasor impedance)
{
    const bool finite = std::isfinite(impedance.real()) && std::isfinite(impedance.imag());
    m_r.push_back(finite ? impedance.real() : noValue);
    m_x.push_back(finite ? impedance.imag() : noValue);
}

void ImpedanceCalculator::Points::addLoop(Phasor voltage, Phasor current)
{
    const double squaredCurrent = current.real() * current.real() + current.imag() * current.imag();
    if (squaredCurrent >= m_currentLimit * m_currentLimit)
        add(voltage * std::conj(current) / squaredCurrent);
    else
        addGap();
}

bool ImpedanceCalculator::hasAllInputs() const
{
    return std::ranges::all_of(m_inputs, [this](ImpedanceInput input) { return m_channels.contains(input); });
}

bool ImpedanceCalculator::Calculate()
{
    m_results = {};
    if (!hasAllInputs())
        return false;
    const CBrevet* first = channel(m_inputs.front()).GetRecord();
    const auto isOfFirst = [&](ImpedanceInput input) { return channel(input).GetRecord() == first; };
    if (!first || !std::ranges::all_of(m_inputs, isOfFirst))
        return false;

    std::optional<Results> results = calculate();
    if (results)
        m_results = std::move(*results);
    return results.has_value();
}

Trajectory ImpedanceCalculator::trajectory(Loop loop) const
{
    const auto found = m_results.loops.find(loop);
    return found == m_results.loops.end() ? Trajectory{} : found->second;
}

bool ImpedanceCalculator::isVoltage(const CChannelRecInfo& channel)
{
    return unitHas(channel, 'v');
}

bool ImpedanceCalculator::isCurrent(const CChannelRecInfo& channel)
{
    return unitHas(channel, 'a') && !isVoltage(channel);
}

brevet::ChannelData ImpedanceCalculator::samplesOf(ImpedanceInput input) const
{
    return record().GetChannelData(channel(input).channelRef()).value;
}

ImpedanceCalculator::PhasorChannel ImpedanceCalculator::phasorsOf(ImpedanceInput input) const
{
    return {samplesOf(input), record().GetChannelData({channel(input).type, channel(input).number + 1}).value.values};
}

double ImpedanceCalculator::currentLimit(ImpedanceInput input) const
{
    return record().GetNominalCTModuleRating(channel(input).channelRef()) == 1 ? 0.02 : 0.1;
}

ImpedanceCalculator::Ratios ImpedanceCalculator::primaryRatios(ImpedanceInput voltage, ImpedanceInput other) const
{
    Ratios ratios{scaleOf(channel(voltage)), scaleOf(channel(other))};
    const auto voltageFactor = factorOf(channel(voltage), voltageFactors);
    const auto otherFactor = factorOf(channel(other), other == ImpedanceInput::Watt ? powerFactors : currentFactors);
    if (voltageFactor && otherFactor) {
        ratios.voltage *= *voltageFactor;
        ratios.other *= *otherFactor;
    }
    if (!(ratios.other > 0))
        ratios.other = 1;
    return ratios;
}

SampleArray ImpedanceCalculator::slice(const SampleArray& samples, int first, int count)
{
    if (count <= 0)
        return {};
    if (first == 0 && count == samples.size())
        return samples;
    std::vector<double> window(count, noValue);
    samples.read(first, window);
    return SampleArray(std::move(window));
}

} // namespace zek::sarvex

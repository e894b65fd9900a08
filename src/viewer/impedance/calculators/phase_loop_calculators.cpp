#include "viewer/impedance/calculators/phase_loop_calculators.h"

#include "math_server/math_interfaces.h"
#include "viewer/impedance/calculators/sliding_phasor.h"

namespace zek::sarvex {
namespace {

constexpr int phaseCount = 3;
constexpr int usualFrequency = 60;
constexpr std::array phaseToPhaseLoops{Loop::AB, Loop::BC, Loop::CA};
constexpr std::array groundLoops{Loop::AN, Loop::BN, Loop::CN};

} // namespace

std::optional<ImpedanceInput> PhaseLoopCalculator::inputFor(const CChannelRecInfo& channel) const
{
    const int phase = int(channel.GetRecord()->GetPhase(channel.channelRef())) - int(orsel::Phase::A);
    if (phase < 0 || phase >= phaseCount)
        return std::nullopt;
    if (isVoltage(channel))
        return inputs[phase];
    return isCurrent(channel) ? std::optional(inputs[phaseCount + phase]) : std::nullopt;
}

ImpedanceCalculator::Results PhaseLoopCalculator::loopsOf(SampleArray times, const PhasorSource& source) const
{
    const int count = times.size();
    const double limit = currentLimit(ImpedanceInput::VA);
    const auto threeLoops = [=] {
        return std::array{Points(count, limit), Points(count, limit), Points(count, limit)};
    };
    std::array betweenPhases = threeLoops();
    std::array toGround = threeLoops();
    const Phasor k0 = line.k0();

    for (int point = 0; point < count; ++point) {
        std::array<Phasor, phaseCount> voltages;
        std::array<Phasor, phaseCount> currents;
        for (int phase = 0; phase < phaseCount; ++phase) {
            voltages[phase] = source(phase, point);
            currents[phase] = source(phaseCount + phase, point);
        }
        const Phasor compensation = k0 * (currents[0] + currents[1] + currents[2]);
        for (int phase = 0; phase < phaseCount; ++phase) {
            const int next = (phase + 1) % phaseCount;
            betweenPhases[phase].addLoop(voltages[phase] - voltages[next], currents[phase] - currents[next]);
            toGround[phase].addLoop(voltages[phase], currents[phase] + compensation);
        }
    }

    const Ratios ratios = primaryRatios(ImpedanceInput::VA, ImpedanceInput::IA);
    Results results{std::move(times), {}, ratios.voltage / ratios.other};
    for (int phase = 0; phase < phaseCount; ++phase) {
        results.loops[phaseToPhaseLoops[phase]] = betweenPhases[phase].take();
        results.loops[groundLoops[phase]] = toGround[phase].take();
    }
    return results;
}

CHSImpedance::CHSImpedance()
{
    try {
        m_mathHarmonics = automation::create<calcbay::IMathHarmonics>(calcbay::IMathHarmonics::progId);
    } catch (const automation::Error& error) {
        qWarning("High-speed impedances cannot be calculated: %s", error.what());
    }
}

CHSImpedance::~CHSImpedance() = default;

int CHSImpedance::samplesPerCycle() const
{
    const auto rateOf = [this](ImpedanceInput input) {
        return record().getSampleRateInfo(channel(input).channelRef());
    };
    const int rate = rateOf(ImpedanceInput::VA);
    if (std::ranges::count(inputs, rate, rateOf) != std::ssize(inputs))
        return 0;
    const int frequency = record().getSystemFrequency();
    return rate / (frequency < 1 ? usualFrequency : frequency);
}

std::optional<ImpedanceCalculator::Results> CHSImpedance::calculate()
{
    using calcbay::IMathHarmonics;
    const int cycle = samplesPerCycle();
    if (!m_mathHarmonics || cycle < 1)
        return std::nullopt;
    const bool filteredByCycle = record().isRecorder() && record().getModelType() == "R3";
    m_mathHarmonics->setAAFilterType(filteredByCycle ? IMathHarmonics::filterBySamplesPerCycle
                                                     : IMathHarmonics::filterByFrequency);

    const SampleArray times = samplesOf(ImpedanceInput::IC).times;
    int sampleCount = times.size();
    std::vector<SlidingPhasor> phasors;
    for (const ImpedanceInput input : inputs) {
        const SampleArray samples = samplesOf(input).values;
        sampleCount = std::min(sampleCount, samples.size());
        phasors.emplace_back(samples, cycle, *m_mathHarmonics);
    }
    return loopsOf(slice(times, cycle, sampleCount - cycle),
                   [&](std::size_t input, int) { return phasors[input].next(); });
}

std::optional<ImpedanceCalculator::Results> CLSImpedance::calculate()
{
    std::vector<PhasorChannel> phasors;
    for (const ImpedanceInput input : inputs)
        phasors.push_back(phasorsOf(input));
    const int count = std::ranges::min(phasors, {}, &PhasorChannel::size).size();
    return loopsOf(slice(phasors.back().magnitudes.times, 0, count),
                   [&](std::size_t input, int point) { return phasors[input].at(point); });
}

} // namespace zek::sarvex

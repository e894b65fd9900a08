#include "viewer/impedance/calculators/phase_loop_calculators.h"

#include "math_server/math_interfaces.h"
#include "viewer/impedance/calculators/sliding_phasor.h"

#include <cmath>
#include <limits>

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

std::vector<CHSImpedance::CycleSpan> CHSImpedance::cycleSpans() const
{
    const auto spansOf = [this](ImpedanceInput input) { return record().rateSpans(channel(input).channelRef()); };
    const std::vector<brevet::RateSpan> spans = spansOf(ImpedanceInput::VA);
    // The inputs may hold different numbers of samples, but their rates change at the same samples.
    const auto sharesRates = [&](ImpedanceInput input) { return brevet::haveSameRates(spansOf(input), spans); };
    if (!std::ranges::all_of(inputs, sharesRates))
        return {};
    const double frequency = record().lineFrequency() > 0 ? record().lineFrequency() : usualFrequency;
    std::vector<CycleSpan> cycles;
    // A rate too slow for a cycle leaves its samples without points; rates of one cycle length slide one cycle.
    for (const brevet::RateSpan& span : brevet::spansOfOneCycle(spans, frequency))
        cycles.push_back({span, brevet::samplesPerCycleAt(span.rate, frequency)});
    const bool anyCycle = std::ranges::any_of(cycles, [](const CycleSpan& each) { return each.cycle > 0; });
    return anyCycle ? cycles : std::vector<CycleSpan>();
}

/// Each rate's samples slide a cycle of their own. A point whose cycle would reach back into the samples of another
/// rate is not computed: the trajectory has a gap there.
std::optional<ImpedanceCalculator::Results> CHSImpedance::calculate()
{
    using calcbay::IMathHarmonics;
    const std::vector<CycleSpan> spans = cycleSpans();
    if (!m_mathHarmonics || spans.empty())
        return std::nullopt;
    const bool filteredByCycle = record().isRecorder() && record().getModelType() == "R3";
    m_mathHarmonics->setAAFilterType(filteredByCycle ? IMathHarmonics::filterBySamplesPerCycle
                                                     : IMathHarmonics::filterByFrequency);

    const SampleArray times = samplesOf(ImpedanceInput::IC).times;
    int sampleCount = times.size();
    std::vector<SampleArray> channels;
    for (const ImpedanceInput input : inputs) {
        channels.push_back(samplesOf(input).values);
        sampleCount = std::min(sampleCount, channels.back().size());
    }
    // By span, then by input.
    std::vector<std::vector<SlidingPhasor>> phasors(spans.size());
    for (std::size_t at = 0; at < spans.size(); ++at) {
        if (spans[at].cycle == 0)
            continue;
        const brevet::RateSpan& span = spans[at].span;
        const int end = std::min(span.end, sampleCount);
        for (const SampleArray& samples : channels) {
            std::vector<double> part(std::size_t(std::max(0, end - span.first)));
            samples.read(span.first, part);
            phasors[at].emplace_back(SampleArray(std::move(part)), spans[at].cycle, *m_mathHarmonics);
        }
    }

    const int first = spans.front().cycle;
    constexpr double gap = std::numeric_limits<double>::quiet_NaN();
    return loopsOf(slice(times, first, sampleCount - first), [&](std::size_t input, int point) {
        const int sample = first + point;
        const auto at = std::size_t(
            std::ranges::find_if(spans, [&](const CycleSpan& each) { return sample < each.span.end; }) - spans.begin());
        if (at == spans.size() || spans[at].cycle == 0 || sample - spans[at].cycle < spans[at].span.first)
            return Phasor(gap, gap);
        return phasors[at][input].next();
    });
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

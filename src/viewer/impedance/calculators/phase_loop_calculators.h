// The calculators of the three phase-to-phase and the three phase-to-ground loops.
#pragma once

#include "record_info/brevet.h"
#include "viewer/impedance/calculators/impedance_calculator.h"

#include <functional>

namespace zek::calcbay {
class IMathHarmonics;
}

namespace zek::sarvex {

class PhaseLoopCalculator : public ImpedanceCalculator {
public:
    std::optional<ImpedanceInput> inputFor(const CChannelRecInfo& channel) const override;

protected:
    static constexpr std::array inputs{ImpedanceInput::VA, ImpedanceInput::VB, ImpedanceInput::VC,
                                       ImpedanceInput::IA, ImpedanceInput::IB, ImpedanceInput::IC};
    /// Gives the phasor of one of `inputs` at a point. Each input is asked for its points in ascending order.
    using PhasorSource = std::function<Phasor(std::size_t input, int point)>;

    PhaseLoopCalculator() : ImpedanceCalculator({inputs.begin(), inputs.end()}) {}

    /// One point for each of the times.
    Results loopsOf(SampleArray times, const PhasorSource& source) const;
};

/// From sampled waveforms. A point is that of a one-cycle window, and has the time of the first sample after it.
class CHSImpedance : public PhaseLoopCalculator {
public:
    /// Without the math server no calculation succeeds.
    CHSImpedance();
    ~CHSImpedance() override;

private:
    std::optional<Results> calculate() override;
    /// 0 unless all inputs have the same rate.
    struct CycleSpan {
        brevet::RateSpan span;
        int cycle = 0;
    };
    /// The samples of a cycle at each rate of the inputs, 0 at a rate too slow for one; none when the inputs' rates
    /// differ or no rate gives a cycle.
    std::vector<CycleSpan> cycleSpans() const;

    std::unique_ptr<calcbay::IMathHarmonics> m_mathHarmonics;
};

/// From the record's low-speed phasor channels.
class CLSImpedance : public PhaseLoopCalculator {
private:
    std::optional<Results> calculate() override;
};

} // namespace zek::sarvex

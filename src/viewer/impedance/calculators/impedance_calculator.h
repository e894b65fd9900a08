// The base of the calculators that turn channels of one record into trajectories in the R-X plane.
#pragma once

#include "record_info/brevet.h"
#include "viewer/impedance/calculators/phasors.h"
#include "viewer/shell/traces/channel_rec_info.h"

#include <map>

namespace zek::sarvex {

/// What a channel is to a calculator. A phasor channel is named by its magnitude; its angle is the next channel.
enum class ImpedanceInput { VA, VB, VC, IA, IB, IC, PosSeqVoltage, PosSeqCurrent, Watt, Var, Volt, Impedance };

enum class Loop { AB, BC, CA, AN, BN, CN, PositiveSequence };

/// Secondary ohms. Both are NaN at a point whose current is too small to give an impedance.
struct Trajectory {
    SampleArray r;
    SampleArray x;
};

class ImpedanceCalculator {
public:
    virtual ~ImpedanceCalculator() = default;

    /// The input that a channel with a record would feed, going by its unit, phase and type.
    virtual std::optional<ImpedanceInput> inputFor(const CChannelRecInfo& channel) const = 0;
    void setInput(ImpedanceInput input, const CChannelRecInfo& channel) { m_channels[input] = channel; }
    bool hasAllInputs() const;

    /// Replaces the results. False, and there are none, unless the inputs are complete, usable and of one record.
    bool Calculate();

    /// Empty for a loop that this calculator does not give.
    Trajectory trajectory(Loop loop) const;
    /// The time of each point, in seconds.
    const SampleArray& GetTime() const { return m_results.times; }
    /// Primary ohms in a secondary one.
    double impedanceScale() const { return m_results.impedanceScale; }

    /// Only the ground loops depend on it.
    LineParameters line;

protected:
    struct Results {
        SampleArray times;
        std::map<Loop, Trajectory> loops;
        double impedanceScale = 1;
    };

    /// Collects the points of one trajectory.
    class Points {
    public:
        /// A loop that carries less current has no impedance.
        Points(int expectedCount, double currentLimit);

        void add(Phasor impedance);
        void addGap() { add({noValue, noValue}); }
        void addLoop(Phasor voltage, Phasor current);
        Trajectory take() { return {SampleArray(std::move(m_r)), SampleArray(std::move(m_x))}; }

    private:
        std::vector<double> m_r;
        std::vector<double> m_x;
        double m_currentLimit;
    };

    struct PhasorChannel {
        brevet::ChannelData magnitudes;
        SampleArray degrees;

        int size() const { return std::min(magnitudes.values.size(), degrees.size()); }
        Phasor at(int index) const { return phasor(magnitudes.values.at(index), degrees.at(index)); }
    };

    explicit ImpedanceCalculator(std::vector<ImpedanceInput> inputs) : m_inputs(std::move(inputs)) {}

    /// Runs when all inputs are there and of one record; nothing when they cannot be used.
    virtual std::optional<Results> calculate() = 0;

    /// A unit with both letters is a voltage.
    static bool isVoltage(const CChannelRecInfo& channel);
    static bool isCurrent(const CChannelRecInfo& channel);

    // For `calculate`.

    const CChannelRecInfo& channel(ImpedanceInput input) const { return m_channels.at(input); }
    const CBrevet& record() const { return *channel(m_inputs.front()).GetRecord(); }
    brevet::ChannelData samplesOf(ImpedanceInput input) const;
    PhasorChannel phasorsOf(ImpedanceInput input) const;
    /// In amperes: a fiftieth of the rating of the channel's input.
    double currentLimit(ImpedanceInput input) const;

    struct Ratios {
        double voltage;
        double other;
    };
    /// From secondary values to primary ones in base units, of a voltage and of a current or a power.
    Ratios primaryRatios(ImpedanceInput voltage, ImpedanceInput other) const;
    static SampleArray slice(const SampleArray& samples, int first, int count);

private:
    std::vector<ImpedanceInput> m_inputs;
    std::map<ImpedanceInput, CChannelRecInfo> m_channels;
    Results m_results;
};

} // namespace zek::sarvex

// What clients see of the math server: `automation::create<IMathRMS>(IMathRMS::progId)`. They need not link it.
#pragma once

#include "platform/core/automation/automation.h"

#include <array>
#include <span>
#include <utility>

/// Every calculation looks at one-cycle windows that start at `first`, `first` + 1 and so on: one window when `last` is
/// a cycle after `first`, otherwise one for each sample beyond that cycle. Its result is the mean over the windows.
/// A window that holds a NaN is left out, and the result is NaN when all are. Magnitudes are RMS values; angles are
/// degrees, with 0 for a cosine that peaks at sample `first`.
namespace zek::calcbay {

using Samples = std::span<const double>;

constexpr short success = 0;
constexpr short refused = -1;

class IMathRMS : public automation::Object {
public:
    static constexpr const char* progId = "ZEK.Calcbay.MathRMS";

    /// Both refuse a stretch that is shorter than a cycle or not inside the samples, and then leave `result` alone.
    virtual short getFundamentalRMS(Samples samples, int first, int last, int samplesPerCycle, double& result) = 0;
    virtual short getTrueRMS(Samples samples, int first, int last, int samplesPerCycle, double& result) = 0;
    /// The smallest and largest window value of the last call; 0 after a refused one.
    virtual short getRMSMinMax(double& minimum, double& maximum) const = 0;
};

/// One value for each of the phases A, B and C.
using PhaseValues = std::array<double, 3>;

class IMathSymCom : public automation::Object {
public:
    static constexpr const char* progId = "ZEK.Calcbay.MathSymCom";
    static constexpr short sequenceABC = 0;
    static constexpr short sequenceACB = 1;

    /// A refused call leaves all three sets at zero.
    virtual short CalculateSeqComponent(Samples a, Samples b, Samples c, int first, int last, int samplesPerCycle) = 0;
    virtual short getPosSeq(PhaseValues& magnitudes, PhaseValues& angles) const = 0;
    virtual short getNegSeq(PhaseValues& magnitudes, PhaseValues& angles) const = 0;
    virtual short getZeroSeq(PhaseValues& magnitudes, PhaseValues& angles) const = 0;
    virtual short setPhaseSequence(short sequence) = 0;
};

constexpr int highestHarmonic = 100;
/// One value for each order; order 0 is the mean.
using HarmonicValues = std::array<double, highestHarmonic + 1>;

/// The highest order that `getHarmonics` calculates.
constexpr int highestOrder(int count, int samplesPerCycle)
{
    constexpr std::pair<int, int> ordersOfDeviceRates[] = {{32, 8},   {64, 16},  {96, 25},
                                                           {128, 33}, {256, 66}, {384, 100}};
    constexpr int usualCount = 25;
    if (count == 1)
        return 1;
    for (const auto& [rate, order] : ordersOfDeviceRates) {
        if (rate == samplesPerCycle)
            return order;
    }
    return samplesPerCycle / 2 < usualCount ? samplesPerCycle / 2 : count;
}

class IMathHarmonics : public automation::Object {
public:
    static constexpr const char* progId = "ZEK.Calcbay.MathHarmonics";
    static constexpr short filterByFrequency = 0;
    static constexpr short filterBySamplesPerCycle = 1;

    /// A count of 1 gives the fundamental alone; otherwise the highest order follows from the samples per cycle.
    /// Refuses only a count outside 0 to 100 and fewer than one sample a cycle: a stretch that is too short, or not
    /// inside the samples, succeeds with the first `count` magnitudes at zero.
    virtual short getHarmonics(Samples samples, int first, int last, int samplesPerCycle, short count,
                               HarmonicValues& magnitudes) = 0;
    virtual short getPhase(HarmonicValues& degrees) const = 0;
    /// In percent; 0 unless the fundamental is above the limit.
    virtual double getTHD() const = 0;
    virtual void setTHDLimit(double fundamentalMagnitude) = 0;

    virtual short setFundametalFrequency(double hertz) = 0;
    /// The correction for the device's anti-aliasing filter; off in a new object.
    virtual short EnableCorrection(bool enable) = 0;
    virtual short setAAFilterType(short type) = 0;
};

} // namespace zek::calcbay

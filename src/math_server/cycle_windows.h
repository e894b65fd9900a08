// Statistics over the one-cycle windows that slide along a stretch of samples, at a constant cost a window.
#pragma once

#include "math_server/math_interfaces.h"

#include <complex>
#include <optional>
#include <vector>

namespace zek::calcbay {

/// Of the windows that hold no NaN; all NaN when there are none.
struct WindowSummary {
    double mean = 0;
    double minimum = 0;
    double maximum = 0;
    double degrees = 0;
};

class CycleWindows {
public:
    /// Nothing for a stretch that is shorter than a cycle or not inside the samples.
    static std::optional<CycleWindows> over(Samples samples, int first, int last, int samplesPerCycle);

    WindowSummary trueRms() const;
    /// The RMS magnitude and the angle.
    WindowSummary fundamental() const { return harmonicPair(1).front(); }
    /// The same for each order; order 0 is the mean.
    std::vector<WindowSummary> harmonics(int highestOrder) const;

private:
    CycleWindows(Samples covered, std::size_t cycle);

    WindowSummary average() const;
    /// Of an order and the next one.
    std::array<WindowSummary, 2> harmonicPair(int order) const;

    template <typename Sum, typename Term, typename Visit>
    void slide(Term term, Visit visit) const;

    Samples m_samples;
    std::size_t m_cycle;
    std::vector<std::complex<double>> m_turn; ///< one clockwise turn of the unit circle, a point for each sample
};

} // namespace zek::calcbay

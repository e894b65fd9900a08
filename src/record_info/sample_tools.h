// Small operations on arrays of samples.
#pragma once

#include <span>
#include <vector>

namespace zek::brevet {

/// Samples that can be appended one by one.
struct TraceData {
    explicit TraceData(std::size_t size = 1024) : samples(size) {}
    void commit() { samples.push_back(value); }

    std::vector<double> samples;
    double value = 0;
};

enum class Resampling {
    Pick = 102,          ///< the first sample of each step
    Average = 103,       ///< the mean of each step
    DatesToSeconds = 104 ///< as Pick, with local OLE dates turned into seconds since 1970, and 0 for an invalid one
};

/// Fills the target with one value for each step from `first` up to `last`. Bad indices are reported to the user;
/// they, and an empty range, leave the target alone.
void ManipulateData(std::span<const double> source, Resampling mode, int step, int first, int last,
                    std::vector<double>& target);

/// Turns the local OLE dates of a trend into seconds since 1970. Between two gaps (a NaN in `values`) the dates count
/// elapsed time, so they keep one offset from UTC even where the clocks change.
void trendDatesToSeconds(std::span<double> times, std::span<const double> values);

/// Of the finite values among `count` from `start`: NaN for an empty range, infinite for one without a finite value.
double findMinValue(std::span<const double> values, std::size_t start = 0, std::size_t count = std::dynamic_extent);
double findMaxValue(std::span<const double> values, std::size_t start = 0, std::size_t count = std::dynamic_extent);

} // namespace zek::brevet

// An array of samples that is shared between its copies until one of them is changed.
#pragma once

#include "toolkit/graph/data/interval.h"

#include <memory>
#include <span>
#include <vector>

namespace zek {

/// Copying costs nothing, so records, curves and the copies made for printing all hold one array. What is derived from
/// the samples (their levels of minima and maxima, scaled versions) is made once and shared as well. Not thread-safe.
class SampleArray {
public:
    SampleArray() = default;
    /// Takes over the vector when it is moved in: the fast way to fill a record.
    explicit SampleArray(std::vector<double> values);
    static SampleArray copyOf(std::span<const double> values);

    int size() const { return static_cast<int>(values().size()); }
    bool isEmpty() const { return values().empty(); }
    /// Null when empty. Valid until this array is changed or destroyed.
    const double* data() const { return isEmpty() ? nullptr : values().data(); }
    std::span<const double> values() const;
    /// NaN outside the array.
    double at(int index) const;

    void append(double value);
    void reserve(int count);
    void clear() { m_storage.reset(); }

    /// The extremes of the finite samples in [first, end), cut to the array; NaN when there is none. The first call
    /// reads all samples, later ones take logarithmic time.
    Interval extremes(int first, int end) const;

    /// Every sample times scale plus offset, in one pass; in none if that changes nothing or the result already exists.
    SampleArray scaled(double scale, double offset) const;

private:
    struct Storage;

    std::vector<double>& unsharedValues();

    std::shared_ptr<Storage> m_storage;
};

} // namespace zek

// The samples of one trace behind one interface, whether they are kept as doubles, as 16-bit codes or as bits.
#pragma once

#include "toolkit/graph/data/interval.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace zek {

/// How a channel's 16-bit codes stand for values: (code * scale + offset) * factor, in that order, so that a value
/// read from the codes is the double that a reader converting at once would have made.
struct CodeConversion {
    double scale = 1.0;
    double offset = 0.0;
    /// A change of units after the scale and offset.
    double factor = 1.0;
    /// The code of a missing sample; a number outside 16 bits for none.
    int missingCode = 1 << 16;
    double missingValue = noValue;

    double operator()(std::int16_t code) const
    {
        return code == missingCode ? missingValue : (code * scale + offset) * factor;
    }
    /// Whether every code that is not missing gives a finite value, in the codes' order or against it.
    bool isMonotone() const;
};

/// Copying costs nothing, so records, curves and the copies made for printing all hold one array; what is derived
/// from the samples (their levels of minima and maxima) is made once and shared as well. Memory follows the width of
/// the samples as they came: a 16-bit code takes 2 bytes, a state 1 bit, and values are converted a window at a time
/// as they are read. Not thread-safe.
class SampleArray {
public:
    SampleArray() = default;
    /// Takes over the vector when it is moved in: the fast way to fill a record.
    explicit SampleArray(std::vector<double> values);
    static SampleArray copyOf(std::span<const double> values);
    /// Keeps the codes, unless the conversion could turn some of them into values that are not finite.
    static SampleArray ofCodes(std::vector<std::int16_t> codes, const CodeConversion& conversion);
    /// States 0 and 1, 64 to a word from the lowest bit up.
    static SampleArray ofBits(std::vector<std::uint64_t> words, int count);
    /// (index - origin) / rate for each index below the count, as a reader that counts on from -origin makes them:
    /// the times of even samples, which take no memory. The rate must be above 0.
    static SampleArray ofSteps(int count, double origin, double rate);
    /// A state of 1 for each code but 0.
    static SampleArray ofStates(std::span<const std::int16_t> codes);
    /// Whether it holds these values, to the last bit.
    bool holds(std::span<const double> values) const;

    int size() const;
    bool isEmpty() const { return size() == 0; }
    /// NaN outside the array.
    double at(int index) const;
    /// Converts the values from `first` into `out`, as many as fit and exist, and gives how many that was.
    int read(int first, std::span<double> out) const;
    /// All values, converted: for computations that need them at once.
    std::vector<double> toVector() const;

    void append(double value);
    void reserve(int count);
    void clear() { m_storage.reset(); }

    /// The extremes of the finite samples in [first, end), cut to the array; NaN when there is none. The first call
    /// reads all samples, later ones take logarithmic time.
    Interval extremes(int first, int end) const;

    /// The least distance between two neighbouring samples that differ, as the times of a record that changes its
    /// sampling rate need: NaN where no two do. The first call reads all samples, later ones only those added since.
    double finestStep() const;

    /// Every sample times scale plus offset, computed as it is read: the samples stay shared.
    SampleArray scaled(double scale, double offset) const;

    /// Whether both hold the same samples, read the same way.
    bool isSameAs(const SampleArray& other) const
    {
        return m_storage == other.m_storage && m_view.scale == other.m_view.scale &&
               m_view.offset == other.m_view.offset;
    }

    /// The bytes that the samples and their levels take, without what they share with other arrays.
    std::size_t storedBytes() const;

private:
    struct Storage;
    struct View {
        double scale = 1.0;
        double offset = 0.0;

        bool isIdentity() const { return scale == 1.0 && offset == 0.0; }
        double operator()(double value) const { return value * scale + offset; }
        Interval operator()(const Interval& interval) const;
    };

    double rawAt(int index) const;
    Interval rawExtremes(int first, int end) const;
    std::vector<double>& unsharedValues();

    std::shared_ptr<Storage> m_storage;
    View m_view;
};

} // namespace zek

#include "toolkit/graph/transforms/fourier.h"

#include <array>
#include <numbers>

namespace zek {
namespace {

using Complex = std::complex<double>;
using Sequence = FourierPlan::Sequence;

/// The plain product; the standard operator takes a slow path to rescue infinities.
Complex times(Complex a, Complex b)
{
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

Complex timesI(Complex a)
{
    return {-a.imag(), a.real()};
}

Complex halfTurns(std::size_t numerator, std::size_t denominator)
{
    return std::polar(1.0, std::numbers::pi * static_cast<double>(numerator) / static_cast<double>(denominator));
}

bool hasSmallFactors(std::size_t length)
{
    for (const std::size_t factor : {2, 3, 5}) {
        while (length % factor == 0)
            length /= factor;
    }
    return length == 1;
}

/// The shortest length with small factors that holds the convolution of two sequences of that length.
std::size_t convolutionLength(std::size_t length)
{
    std::size_t padded = 2 * length - 1;
    while (!hasSmallFactors(padded))
        ++padded;
    return padded;
}

/// The transform of two to five elements.
template <std::size_t Radix>
std::array<Complex, Radix> butterfly(const std::array<Complex, Radix>& x)
{
    if constexpr (Radix == 2) {
        return {x[0] + x[1], x[0] - x[1]};
    } else if constexpr (Radix == 3) {
        constexpr double sin120 = std::numbers::sqrt3 / 2;
        const Complex sum = x[1] + x[2];
        const Complex even = x[0] - 0.5 * sum;
        const Complex odd = timesI(sin120 * (x[1] - x[2]));
        return {x[0] + sum, even + odd, even - odd};
    } else if constexpr (Radix == 4) {
        const Complex even = x[0] - x[2];
        const Complex odd = timesI(x[1] - x[3]);
        return {(x[0] + x[2]) + (x[1] + x[3]), even + odd, (x[0] + x[2]) - (x[1] + x[3]), even - odd};
    } else {
        constexpr double cos72 = (std::numbers::phi - 1) / 2;
        constexpr double cos144 = -std::numbers::phi / 2;
        constexpr double sin72 = 0.95105651629515357212;
        constexpr double sin144 = sin72 / std::numbers::phi;
        const Complex outerSum = x[1] + x[4];
        const Complex innerSum = x[2] + x[3];
        const Complex even1 = x[0] + cos72 * outerSum + cos144 * innerSum;
        const Complex even2 = x[0] + cos144 * outerSum + cos72 * innerSum;
        const Complex odd1 = timesI(sin72 * (x[1] - x[4]) + sin144 * (x[2] - x[3]));
        const Complex odd2 = timesI(sin144 * (x[1] - x[4]) - sin72 * (x[2] - x[3]));
        return {x[0] + outerSum + innerSum, even1 + odd1, even2 + odd2, even2 - odd2, even1 - odd1};
    }
}

/// One pass of the self-sorting (Stockham) algorithm: `from` interleaves `stride` sequences that are still to be
/// transformed, and each becomes `Radix` shorter ones in `to`.
template <std::size_t Radix>
void split(const Sequence& from, Sequence& to, const Sequence& roots, std::size_t stride)
{
    const std::size_t partSize = from.size() / Radix;
    for (std::size_t start = 0; start < partSize; start += stride) {
        const Complex* source = &from[start];
        Complex* target = &to[Radix * start];
        for (std::size_t lane = 0; lane < stride; ++lane) {
            std::array<Complex, Radix> values;
#pragma GCC unroll 5
            for (std::size_t part = 0; part < Radix; ++part)
                values[part] = source[lane + part * partSize];
            values = butterfly(values);
            target[lane] = values[0];
#pragma GCC unroll 5
            for (std::size_t part = 1; part < Radix; ++part)
                target[lane + part * stride] = times(values[part], roots[part * start]);
        }
    }
}

struct Pass {
    std::size_t radix;
    void (*run)(const Sequence&, Sequence&, const Sequence&, std::size_t);
};

constexpr std::array<Pass, 4> passes{{{4, split<4>}, {2, split<2>}, {3, split<3>}, {5, split<5>}}};

} // namespace

int mixedRadixFactorCount(std::size_t length)
{
    if (length < 2)
        return 0;
    int squares = 0;
    std::size_t rest = length;
    for (; rest % 16 == 0; rest /= 16)
        ++squares;
    for (std::size_t j = 3; j * j <= rest; j += 2) {
        for (; rest % (j * j) == 0; rest /= j * j)
            ++squares;
    }
    // A rest of 2, 3 or 4 is one factor of its own, between the squares and their mirror.
    if (rest <= 4)
        return 2 * squares + (rest == 1 ? 0 : 1);
    if (rest % 4 == 0) {
        ++squares;
        rest /= 4;
    }
    int singles = 0;
    for (std::size_t j = 2; j <= rest; j = j == 2 ? 3 : j + 2) {
        if (rest % j == 0) {
            ++singles;
            rest /= j;
        }
    }
    return 2 * squares + singles;
}

FourierPlan::FourierPlan(std::size_t length) : m_length(length)
{
    if (length == 0)
        return;

    const std::size_t workLength = hasSmallFactors(length) ? length : convolutionLength(length);
    m_scratch.resize(workLength);
    m_roots.resize(workLength);
    for (std::size_t k = 0; k < workLength; ++k)
        m_roots[k] = halfTurns(2 * k, workLength);
    if (workLength == length)
        return;

    m_chirp.resize(length);
    m_chirpSpectrum.resize(workLength);
    for (std::size_t k = 0; k < length; ++k) {
        // Whole turns are taken off in integers, where no precision is lost.
        m_chirp[k] = halfTurns(k * k % (2 * length), length);
        const Complex weight = std::conj(m_chirp[k]) / static_cast<double>(workLength);
        m_chirpSpectrum[k] = weight;
        m_chirpSpectrum[(workLength - k) % workLength] = weight;
    }
    transformByFactors(m_chirpSpectrum);
}

void FourierPlan::transform(Sequence& sequence)
{
    if (m_chirp.empty())
        transformByFactors(sequence);
    else
        transformByConvolution(sequence);
}

void FourierPlan::transformByFactors(Sequence& sequence)
{
    std::size_t stride = 1;
    for (const Pass& pass : passes) {
        for (; stride < sequence.size() && sequence.size() / stride % pass.radix == 0; stride *= pass.radix) {
            pass.run(sequence, m_scratch, m_roots, stride);
            sequence.swap(m_scratch);
        }
    }
}

// As 2jk = j^2 + k^2 - (j - k)^2, the transform is a convolution with a chirp, and that can be padded to a length with
// small factors.
void FourierPlan::transformByConvolution(Sequence& sequence)
{
    m_padded.assign(m_roots.size(), {});
    for (std::size_t k = 0; k < m_length; ++k)
        m_padded[k] = times(sequence[k], m_chirp[k]);

    transformByFactors(m_padded);
    // Conjugating before and after turns the second transform into the inverse one.
    for (std::size_t k = 0; k < m_padded.size(); ++k)
        m_padded[k] = std::conj(times(m_padded[k], m_chirpSpectrum[k]));
    transformByFactors(m_padded);

    for (std::size_t k = 0; k < m_length; ++k)
        sequence[k] = times(std::conj(m_padded[k]), m_chirp[k]);
}

} // namespace zek

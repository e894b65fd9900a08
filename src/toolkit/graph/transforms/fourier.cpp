#include "toolkit/graph/transforms/fourier.h"

#include <bit>
#include <numbers>

namespace zek {
namespace {

using Complex = std::complex<double>;

/// The plain product; the standard operator takes a slow path to rescue infinities.
Complex times(Complex a, Complex b)
{
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

Complex halfTurns(std::size_t numerator, std::size_t denominator)
{
    return std::polar(1.0, std::numbers::pi * static_cast<double>(numerator) / static_cast<double>(denominator));
}

void reverseIndexBits(FourierPlan::Sequence& sequence)
{
    std::size_t reversed = 0;
    for (std::size_t index = 1; index < sequence.size(); ++index) {
        std::size_t bit = sequence.size() / 2;
        for (; reversed & bit; bit /= 2)
            reversed ^= bit;
        reversed ^= bit;
        if (index < reversed)
            std::swap(sequence[index], sequence[reversed]);
    }
}

/// Decimation in time: takes the elements in bit-reversed order and leaves their transform in natural order.
void joinHalves(FourierPlan::Sequence& sequence, const FourierPlan::Sequence& twiddles)
{
    for (std::size_t half = 1; half < sequence.size(); half *= 2) {
        for (std::size_t start = 0; start < sequence.size(); start += 2 * half) {
            Complex* lower = &sequence[start];
            Complex* upper = lower + half;
            for (std::size_t k = 0; k < half; ++k) {
                const Complex turned = times(upper[k], twiddles[half + k]);
                upper[k] = lower[k] - turned;
                lower[k] += turned;
            }
        }
    }
}

/// Decimation in frequency: takes the elements in natural order and leaves their transform in bit-reversed order.
void splitHalves(FourierPlan::Sequence& sequence, const FourierPlan::Sequence& twiddles)
{
    for (std::size_t half = sequence.size() / 2; half >= 1; half /= 2) {
        for (std::size_t start = 0; start < sequence.size(); start += 2 * half) {
            Complex* lower = &sequence[start];
            Complex* upper = lower + half;
            for (std::size_t k = 0; k < half; ++k) {
                const Complex difference = lower[k] - upper[k];
                lower[k] += upper[k];
                upper[k] = times(difference, twiddles[half + k]);
            }
        }
    }
}

} // namespace

FourierPlan::FourierPlan(std::size_t length) : m_length(length)
{
    if (length < 2)
        return;

    const bool isPowerOfTwo = std::has_single_bit(length);
    const std::size_t workLength = isPowerOfTwo ? length : std::bit_ceil(2 * length - 1);
    m_twiddles.resize(workLength);
    for (std::size_t half = 1; half < workLength; half *= 2) {
        for (std::size_t k = 0; k < half; ++k)
            m_twiddles[half + k] = halfTurns(k, half);
    }
    if (isPowerOfTwo)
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
    splitHalves(m_chirpSpectrum, m_twiddles);
}

void FourierPlan::transform(Sequence& sequence) const
{
    if (m_chirp.empty())
        transformPowerOfTwo(sequence);
    else
        transformByConvolution(sequence);
}

void FourierPlan::transformPowerOfTwo(Sequence& sequence) const
{
    reverseIndexBits(sequence);
    joinHalves(sequence, m_twiddles);
}

// As 2jk = j^2 + k^2 - (j - k)^2, the transform is a convolution with a chirp, and that can be padded to a power of
// two. The spectra are multiplied in bit-reversed order, which saves both reorderings.
void FourierPlan::transformByConvolution(Sequence& sequence) const
{
    Sequence work(m_chirpSpectrum.size());
    for (std::size_t k = 0; k < m_length; ++k)
        work[k] = times(sequence[k], m_chirp[k]);

    splitHalves(work, m_twiddles);
    // Conjugating before and after turns the second transform into the inverse one.
    for (std::size_t k = 0; k < work.size(); ++k)
        work[k] = std::conj(times(work[k], m_chirpSpectrum[k]));
    joinHalves(work, m_twiddles);

    for (std::size_t k = 0; k < m_length; ++k)
        sequence[k] = times(std::conj(work[k]), m_chirp[k]);
}

} // namespace zek

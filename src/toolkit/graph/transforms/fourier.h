// The discrete Fourier transform of a complex sequence, in n log n time for every length.
#pragma once

#include <complex>
#include <vector>

namespace zek {

/// How many factors the mixed-radix decomposition of the length has: squares are split off first (a 4 for each 16,
/// then each odd j for each j squared), their square-free rest by trial division, and the square factors come twice.
int mixedRadixFactorCount(std::size_t length);
/// The most factors that a length may have: the spectra of longer decompositions are refused.
inline constexpr int mostFactors = 11;

/// Transforms of one length. Making the tables costs more than a transform, so keep the object for repeated use.
class FourierPlan {
public:
    using Sequence = std::vector<std::complex<double>>;

    explicit FourierPlan(std::size_t length = 0);

    std::size_t length() const { return m_length; }

    /// Replaces x, which has `length()` elements, by X[j] = sum of x[k] e^(+2 pi i j k / n), without normalisation.
    void transform(Sequence& sequence);

private:
    /// For a sequence as long as `m_roots`.
    void transformByFactors(Sequence& sequence);
    void transformByConvolution(Sequence& sequence);

    std::size_t m_length;
    /// The roots of unity of the length that is transformed, which has no prime factor above 5.
    Sequence m_roots;
    /// e^(pi i k^2 / n), and the spectrum of its conjugate; both empty when n itself is such a length.
    Sequence m_chirp;
    Sequence m_chirpSpectrum;
    /// Working memory, kept from one transform to the next.
    Sequence m_padded;
    Sequence m_scratch;
};

} // namespace zek

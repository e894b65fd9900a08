// The discrete Fourier transform of a complex sequence, in n log n time for every length.
#pragma once

#include <complex>
#include <vector>

namespace zek {

/// Transforms of one length. Making the tables costs more than a transform, so keep the object for repeated use.
class FourierPlan {
public:
    using Sequence = std::vector<std::complex<double>>;

    explicit FourierPlan(std::size_t length = 0);

    std::size_t length() const { return m_length; }

    /// Replaces x, which has `length()` elements, by X[j] = sum of x[k] e^(+2 pi i j k / n), without normalisation.
    void transform(Sequence& sequence) const;

private:
    void transformPowerOfTwo(Sequence& sequence) const;
    void transformByConvolution(Sequence& sequence) const;

    std::size_t m_length;
    /// The roots of unity of the butterflies; those of the pass that joins halves of h elements start at index h.
    Sequence m_twiddles;
    /// e^(pi i k^2 / n), and the spectrum of its conjugate; both empty when the length is a power of two.
    Sequence m_chirp;
    Sequence m_chirpSpectrum;
};

} // namespace zek

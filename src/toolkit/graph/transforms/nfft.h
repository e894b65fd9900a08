// The default spectral analysis: magnitude and phase against frequency, by Fourier transform.
#pragma once

#include "toolkit/graph/transforms/fourier.h"
#include "toolkit/graph/transforms/y_data_transform.h"

namespace zek {

class NFFT : public YDataTransformExt {
public:
    /// The traces of a result record. Magnitudes are peak values, phases are in degrees.
    enum ResultTrace : int { Magnitude, Phase };

    NFFT() : YDataTransformExt("NFFT") {}

    using YDataTransformExt::transform;
    /// From real and imaginary parts to frequencies, real and imaginary parts; halves the count. Without a sample
    /// rate of at least 1 the frequencies are bin numbers.
    bool transform(const SampleArrays& inputs, SampleArrays& outputs, int& count) override;
    /// A curve without samples in the window gets an empty record.
    bool transform(const YVector<YCurve>& curves, RecordList& records, double x1, double x2, bool inBins,
                   bool perUnit) override;
    /// The spectrum of the samples [first, end) of the selected trace. False leaves the destination as it was.
    virtual bool transform(const YRecordProducer& source, YRecord& destination, int first, int end, bool inBins,
                           bool perUnit);

private:
    std::vector<double> frequencies(int count) const;

    /// Kept, as the frames analyse windows of the same length again and again.
    FourierPlan m_plan;
};

} // namespace zek

// The harmonic view's analysis: the spectrum of each trace, as the math server calculates it.
#pragma once

#include "math_server/math_interfaces.h"
#include "toolkit/graph/transforms/y_data_transform.h"

namespace zek::sarvex {

/// Sample r of a result is the harmonic of order r, up to the 25th or the highest that the sample rate gives. A trace
/// that cannot be analysed gets a result without samples.
class HarmonicTransform : public YDataTransformExt {
public:
    HarmonicTransform();

    using YDataTransformExt::transform;
    bool transform(const YVector<YCurve>& curves, RecordList& records, double x1, double x2, bool inBins,
                   bool perUnit) override;

private:
    std::shared_ptr<calcbay::IMathHarmonics> m_math;
};

} // namespace zek::sarvex

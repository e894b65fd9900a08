#include "viewer/harmonics/harmonic_transform.h"

#include "viewer/harmonics/trace_spectra.h"
#include "viewer/meters/math_object.h"

namespace zek::sarvex {

HarmonicTransform::HarmonicTransform()
    : YDataTransformExt("HarmonicTransform"), m_math(createMathObject<calcbay::IMathHarmonics>())
{
}

bool HarmonicTransform::transform(const YVector<YCurve>& curves, RecordList& records, double x1, double x2, bool inBins,
                                  bool perUnit)
{
    if (!m_math)
        return false;

    setRemark(rateChangeRemark(curves, {x1, x2}));
    const auto spectra = measureSpectra(*m_math, curves, {x1, x2}, harmonicCount);
    for (int index = 0; const std::optional<Spectrum>& spectrum : spectra) {
        const YCurve* curve = curves[index++];
        YRecord& result = *records.emplace_back(makeResult());
        if (!spectrum)
            continue;

        const double step = inBins ? 1 : MeasuredTrace::of(curve)->systemFrequency();
        const double unit = perUnit && spectrum->magnitudes[1] > 0 ? spectrum->magnitudes[1] : 1;
        for (int order = 0; order <= std::min<int>(spectrum->highestOrder, harmonicCount); ++order)
            appendToResult(result, order * step, spectrum->magnitudes[order] / unit, spectrum->degrees[order]);
    }
    return true;
}

} // namespace zek::sarvex

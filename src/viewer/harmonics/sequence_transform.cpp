#include "viewer/harmonics/sequence_transform.h"

#include "record_info/brevet.h"
#include "toolkit/analysis/y_phasor_frame.h"
#include "toolkit/graph/curves/y_curve.h"
#include "toolkit/graph/transforms/nfft.h"
#include "viewer/harmonics/trace_spectra.h"
#include "viewer/meters/math_object.h"

#include <QtMath>

#include <numbers>

namespace zek::sarvex {
namespace {

constexpr int phaseCount = 3;
constexpr int samplesPerIdealCycle = 8;

struct PhasorSet {
    calcbay::PhaseValues magnitudes{};
    calcbay::PhaseValues degrees{};
};

/// 0 to 2 for A to C; anything else for a curve without a phase.
int phaseIndexOf(const YCurve* curve)
{
    const auto trace = MeasuredTrace::of(curve);
    return trace ? int(trace->record.GetPhase(trace->channelRef())) - int(orsel::Phase::A) : -1;
}

/// The math server takes samples, but the recorded ones still hold the skew and lack the traces' scales. So it gets
/// one cycle of the corrected phasor.
auto idealCycle(const PhasorSet& set, int phase)
{
    std::array<double, samplesPerIdealCycle + 1> samples{};
    for (int index = 0; double& sample : samples) {
        const double angle =
            2 * std::numbers::pi * index++ / samplesPerIdealCycle + qDegreesToRadians(set.degrees[phase]);
        sample = std::numbers::sqrt2 * set.magnitudes[phase] * std::cos(angle);
    }
    return samples;
}

} // namespace

bool isThreePhaseSet(const YVector<YCurve>& curves)
{
    const auto hasPhase = [&](int phase) {
        return std::ranges::any_of(curves, [&](const YCurve* curve) {
            return phaseIndexOf(curve) == phase && curve->getUnits() == curves[0]->getUnits();
        });
    };
    return curves.size() == phaseCount && hasPhase(0) && hasPhase(1) && hasPhase(2);
}

SequenceTransform::SequenceTransform()
    : YDataTransformExt("SequenceTransform"), m_harmonics(createMathObject<calcbay::IMathHarmonics>()),
      m_components(createMathObject<calcbay::IMathSymCom>())
{
}

bool SequenceTransform::transform(const YVector<YCurve>& curves, RecordList& records, double x1, double x2,
                                  bool /*inBins*/, bool /*perUnit*/)
{
    setRemark({});
    if (!m_harmonics || !m_components || !isThreePhaseSet(curves))
        return false;
    setRemark(rateChangeRemark(curves, {x1, x2}));

    std::array<PhasorSet, YPhasorFrame::PanelCount> sets;
    auto& [phases, positive, negative, zero] = sets;
    for (int index = 0; const auto& spectrum : measureSpectra(*m_harmonics, curves, {x1, x2}, 1)) {
        if (!spectrum)
            return false;
        const int phase = phaseIndexOf(curves[index++]);
        phases.magnitudes[phase] = spectrum->magnitudes[1];
        phases.degrees[phase] = spectrum->degrees[1];
    }

    m_components->setPhaseSequence(static_cast<short>(m_sequence));
    if (m_components->CalculateSeqComponent(idealCycle(phases, 0), idealCycle(phases, 1), idealCycle(phases, 2), 0,
                                            samplesPerIdealCycle, samplesPerIdealCycle) == calcbay::refused)
        return false;
    m_components->getPosSeq(positive.magnitudes, positive.degrees);
    m_components->getNegSeq(negative.magnitudes, negative.degrees);
    m_components->getZeroSeq(zero.magnitudes, zero.degrees);

    for (const YCurve* curve : curves) {
        const int phase = phaseIndexOf(curve);
        YRecord& result = *records.emplace_back(makeResult());
        result.getTrace(NFFT::Magnitude)->phase = QChar(u'A' + phase);
        for (int element = 0; const PhasorSet& set : sets)
            appendToResult(result, element++, set.magnitudes[phase], set.degrees[phase]);
    }
    return true;
}

} // namespace zek::sarvex

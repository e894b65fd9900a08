#include "viewer/meters/sym_com_meter.h"

#include "math_server/math_interfaces.h"
#include "record_info/brevet.h"
#include "toolkit/graph/panels/y_graph_panel.h"
#include "viewer/meters/measured_trace.h"

#include <algorithm>
#include <complex>
#include <numbers>

namespace zek::sarvex {

namespace {

using calcbay::IMathSymCom;

constexpr int phaseCount = 3;
using Phasor = std::complex<double>;

ZeroFrequencyNotice zeroFrequencyNotice(R"(The fundamental frequency is"0" , invalid frequency information)");

struct SequenceMagnitudes {
    double positive = 0.0;
    double negative = 0.0;
    double zero = 0.0;
};

const MeasuredTrace* traceOf(orsel::Phase phase, const std::vector<MeasuredTrace>& traces)
{
    const auto found = std::ranges::find_if(
        traces, [&](const MeasuredTrace& trace) { return trace.record.GetPhase(trace.channelRef()) == phase; });
    return found != traces.end() ? &*found : nullptr;
}

/// Empty when no trace is of that phase.
WindowValues samplesOf(orsel::Phase phase, const std::vector<MeasuredTrace>& traces, SampleWindow window)
{
    const MeasuredTrace* trace = traceOf(phase, traces);
    return trace ? trace->samples(window) : WindowValues();
}

Phasor phasorOf(double magnitude, double degrees)
{
    return std::polar(magnitude, degrees * std::numbers::pi / 180);
}

/// The magnitudes of the balanced part of three phasors in which each phase lags the one before by that angle.
double componentOf(const std::array<Phasor, phaseCount>& phases, double lagDegrees)
{
    return std::abs(phases[0] + phases[1] * phasorOf(1, lagDegrees) + phases[2] * phasorOf(1, 2 * lagDegrees)) / 3.0;
}

/// The sequences of the phases with each phase's skew taken out: a sample taken late shows the phase turned on by
/// the fundamental's angle over its lateness. Each phase is the sum of its three components.
SequenceMagnitudes withoutSkews(const std::array<calcbay::PhaseValues, 6>& sets,
                                const std::vector<MeasuredTrace>& traces, CSymComMeter::PhaseSequence sequence)
{
    constexpr std::array phaseNames{orsel::Phase::A, orsel::Phase::B, orsel::Phase::C};
    std::array<Phasor, phaseCount> phases;
    for (std::size_t phase = 0; phase < phases.size(); ++phase) {
        for (std::size_t set = 0; set < sets.size(); set += 2)
            phases[phase] += phasorOf(sets[set][phase], sets[set + 1][phase]);
        const MeasuredTrace* trace = traceOf(phaseNames[phase], traces);
        const double lateDegrees = trace ? trace->skew() * trace->systemFrequency() * 360 : 0;
        phases[phase] *= phasorOf(1, -lateDegrees);
    }
    const double lag = sequence == CSymComMeter::PhaseSequence::ABC ? 120 : -120;
    return {componentOf(phases, lag), componentOf(phases, -lag), componentOf(phases, 0)};
}

std::optional<SequenceMagnitudes> calculate(IMathSymCom& math, const std::vector<MeasuredTrace>& traces,
                                            SampleWindow window, CSymComMeter::PhaseSequence sequence)
{
    const WindowValues a = samplesOf(orsel::Phase::A, traces, window);
    const WindowValues b = samplesOf(orsel::Phase::B, traces, window);
    const WindowValues c = samplesOf(orsel::Phase::C, traces, window);
    const short status = math.CalculateSeqComponent(a, b, c, window.first, mathServerLast(window),
                                                    traces.back().samplesPerCycle(window.first));
    // Magnitudes and angles of the positive, the negative and the zero sequence.
    std::array<calcbay::PhaseValues, 6> sets{};
    math.getPosSeq(sets[0], sets[1]);
    math.getNegSeq(sets[2], sets[3]);
    math.getZeroSeq(sets[4], sets[5]);
    if (status == calcbay::refused || !std::isfinite(sets[0][0])) {
        return std::nullopt;
    }
    if (std::ranges::any_of(traces, [](const MeasuredTrace& trace) { return trace.skew() != 0; }))
        return withoutSkews(sets, traces, sequence);
    return SequenceMagnitudes{sets[0][0], sets[2][0], sets[4][0]};
}

/// A trace of a channel in a multiple of volts or amperes is scaled to the base unit.
QString unitOf(const MeasuredTrace& trace)
{
    static const std::map<int, const char*> baseUnits = {{1, "V"}, {5, "V"}, {21, "V"}, {2, "A"}, {3, "A"}, {20, "A"}};
    constexpr int millivolts = 4;

    const int quantity = trace.record.GetChannelQuantity(trace.channelRef());
    if (const auto found = baseUnits.find(quantity); found != baseUnits.end()) {
        return found->second;
    }
    return quantity == millivolts ? trace.curve.getUnits() : trace.record.GetChannelUnit(trace.channelRef());
}

/// The trace that gives the readout its colour and its scale: the graph's active one.
const YCurve& displayTrace(const YCurve& fallback)
{
    const auto* graph = dynamic_cast<const YGraphPanel*>(fallback.getParent());
    const auto active = MeasuredTrace::of(graph ? graph->getActiveCurve() : nullptr);
    return active ? active->curve : fallback;
}

} // namespace

CSymComMeter::CSymComMeter() : m_math(createMathObject<IMathSymCom>()) {}

void CSymComMeter::create()
{
    createReadout(4, getUnitSize() - 4);
}

void CSymComMeter::processData(const YVector<YCurve>& curves, double markerX, double markerO)
{
    if (!m_math || curves.size() != phaseCount) {
        return;
    }

    std::vector<MeasuredTrace> traces;
    std::optional<SampleWindow> window;
    for (const YCurve* curve : curves) {
        const auto trace = MeasuredTrace::of(curve);
        if (!trace || !curve->isAnalog()) {
            return;
        }
        const bool sharesRate = traces.empty() || traces.back().sharesRatesWith(*trace);
        if (!trace->isWaveform() || !sharesRate) {
            giveWayToTimeLineMeter(*curve);
            return;
        }
        window = trace->windowBetween(markerX, markerO);
        if (!window) {
            showFailure(curve->getLineColor());
            return;
        }
        traces.push_back(*trace);
    }

    // The last trace's window serves all three phases.
    const MeasuredTrace& last = traces.back();
    const YCurve& shown = displayTrace(last.curve);
    m_math->setPhaseSequence(static_cast<short>(m_nPhaseSequence));
    const SampleWindow cycle = last.widenToCycle(*window);
    if (showsRateChange(last, cycle, shown.getLineColor())) {
        return;
    }
    if (const auto values = calculate(*m_math, traces, cycle, m_nPhaseSequence)) {
        const auto text = [&](double value) { return valueText(value, shown) + unitOf(last); };
        showTexts(
            {title(), "+ve=" + text(values->positive), "-ve=" + text(values->negative), " O =" + text(values->zero)},
            shown.getLineColor());
    } else {
        showFailure(shown.getLineColor());
    }
    if (last.systemFrequency() == 0) {
        zeroFrequencyNotice.showOnce();
    }
}

QString CSymComMeter::title() const
{
    switch (m_nPhaseSequence) {
    case PhaseSequence::ABC:
        return "Sym.Com.(ABC)";
    case PhaseSequence::ACB:
        return "Sym.Com.(ACB)";
    }
    return "Sym.Com.";
}

void CSymComMeter::copy(const YObject& other)
{
    CMathMeter::copy(other);
    if (const auto* meter = dynamic_cast<const CSymComMeter*>(&other)) {
        m_math = meter->m_math;
        m_nPhaseSequence = meter->m_nPhaseSequence;
    }
}

} // namespace zek::sarvex

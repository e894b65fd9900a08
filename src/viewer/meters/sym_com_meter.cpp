#include "viewer/meters/sym_com_meter.h"

#include "math_server/math_interfaces.h"
#include "record_info/brevet.h"
#include "toolkit/graph/panels/y_graph_panel.h"
#include "viewer/meters/measured_trace.h"

namespace zek::sarvex {

namespace {

using calcbay::IMathSymCom;

constexpr int phaseCount = 3;

ZeroFrequencyNotice zeroFrequencyNotice(R"(The fundamental frequency is"0" , invalid frequency information)");

struct SequenceMagnitudes {
    double positive = 0.0;
    double negative = 0.0;
    double zero = 0.0;
};

/// Empty when no trace is of that phase.
WindowValues samplesOf(orsel::Phase phase, const std::vector<MeasuredTrace>& traces, SampleWindow window)
{
    for (const MeasuredTrace& trace : traces) {
        if (trace.record.GetPhase(trace.channelRef()) == phase) {
            return trace.samples(window);
        }
    }
    return {};
}

std::optional<SequenceMagnitudes> calculate(IMathSymCom& math, const std::vector<MeasuredTrace>& traces,
                                            SampleWindow window)
{
    const WindowValues a = samplesOf(orsel::Phase::A, traces, window);
    const WindowValues b = samplesOf(orsel::Phase::B, traces, window);
    const WindowValues c = samplesOf(orsel::Phase::C, traces, window);
    const short status = math.CalculateSeqComponent(a, b, c, window.first, mathServerLast(window),
                                                    traces.back().samplesPerCycle(window.first));
    calcbay::PhaseValues positive{};
    calcbay::PhaseValues negative{};
    calcbay::PhaseValues zero{};
    calcbay::PhaseValues angles{};
    math.getPosSeq(positive, angles);
    math.getNegSeq(negative, angles);
    math.getZeroSeq(zero, angles);
    if (status == calcbay::refused || !std::isfinite(positive[0])) {
        return std::nullopt;
    }
    return SequenceMagnitudes{positive[0], negative[0], zero[0]};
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
    if (const auto values = calculate(*m_math, traces, cycle)) {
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

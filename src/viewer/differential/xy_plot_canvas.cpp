#include "viewer/differential/xy_plot_canvas.h"

#include "record_info/brevet.h"
#include "toolkit/components/core/y_layout_batch.h"
#include "viewer/shell/settings.h"
#include "viewer/shell/traces/channel.h"
#include "viewer/shell/traces/zek_record.h"

namespace zek::sarvex {
namespace {

constexpr std::array phaseColors{PhaseColor::IA, PhaseColor::IB, PhaseColor::IC};
constexpr int characteristicWidth = 2;
/// The plot reaches down to this share of the smallest operate current.
constexpr double lowestShare = 0.1;

Interval valuesOf(const YVector<YCurve>& curves)
{
    Interval extents;
    for (const YCurve* curve : curves) {
        if (const YRecordProducer* samples = curve->getRecord())
            extents.unite(samples->getValueExtents());
    }
    return extents;
}

} // namespace

XYPlotCanvas::XYPlotCanvas(CSarvexDoc* document) : PlotCanvas(document) {}

XYPlotCanvas::~XYPlotCanvas()
{
    // The traces go before their producers.
    removeAll();
}

void XYPlotCanvas::create()
{
    PlotCanvas::create();
    YPlotPanel& plot = *GetPlot();
    plot.setXInterceptLabel(" IO(p.u.)");
    plot.setYInterceptLabel("IR(p.u.)");
    plot.setXLabel("IR ( p.u. )");
    plot.setYLabel("IO ( p.u. )");
    plot.setNormLabel({});
}

std::unique_ptr<CChannel> XYPlotCanvas::AddChannel(CBrevet& record, int number)
{
    ZEKRecord& producer =
        *m_producers.emplace_back(std::make_unique<ZEKRecord>(&record, number, ChannelType::FaultAnalog));
    producer.selectTrace(number);

    auto trace = std::make_unique<CChannel>();
    trace->setUnits("p.u.");
    trace->setProducer(&producer);
    return trace;
}

void XYPlotCanvas::AddDifferentialTraces(CBrevet& record, CurrentChannels channels)
{
    const auto place = [&](int number, bool (YPlotFrame::*addToList)(YCurve*)) {
        if (auto trace = AddChannel(record, number); (plotFrame()->*addToList)(trace.get()))
            std::ignore = trace.release();
    };

    const YLayoutBatch oneLayout;
    for (int phase = 0; phase < channels.phaseCount; ++phase) {
        place(channels.operate(phase), &YPlotFrame::addYCurve);
        place(channels.restraint(phase), &YPlotFrame::addXCurve);
        colourPair(phase);
    }
    ResetZoom();
}

void XYPlotCanvas::colourPair(int phase)
{
    for (YCurve* curve : {GetXCurves()[phase], GetYCurves()[phase]}) {
        if (curve)
            curve->setLineColor(settings().color(phaseColors[phase]), true);
    }
}

void XYPlotCanvas::DrawCharacteristic(const Characteristic& line)
{
    constexpr int count = Characteristic::pointCount;
    for (YCurve* curve : {plotFrame()->insertSecondaryXCurve(line.ir.data(), count, 0, 0, "IR"),
                          plotFrame()->insertSecondaryYCurve(line.io.data(), count, 0, 0, "IO")}) {
        if (curve) {
            curve->setLineColor(Qt::black, true);
            curve->setLineWidth(characteristicWidth);
        }
    }
}

void XYPlotCanvas::ResetZoom()
{
    const Interval operate = valuesOf(GetYCurves());
    SetZoomRanges({0, valuesOf(GetXCurves()).high}, {lowestShare * operate.low, operate.high});
}

void XYPlotCanvas::ApplyPhaseColours()
{
    if (!settings().applyColorAll)
        return;
    for (int phase = 0; phase < std::ssize(phaseColors); ++phase)
        colourPair(phase);
    refreshFrame();
}

} // namespace zek::sarvex

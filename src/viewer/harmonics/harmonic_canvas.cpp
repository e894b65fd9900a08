#include "viewer/harmonics/harmonic_canvas.h"

#include "toolkit/graph/bars/y_freq_graph.h"
#include "viewer/harmonics/harmonic_transform.h"
#include "viewer/meters/bar_graph_meter.h"
#include "viewer/meters/distortion.h"

namespace zek::sarvex {

void CHarmonicCanvas::create()
{
    install(std::make_unique<YHarmonicFrame>(maxTraces, harmonicCount + 1), std::make_unique<HarmonicTransform>());

    YHarmonicFrame& frame = *harmonicFrame();
    auto meter = std::make_unique<CBarGraphMeter>(&frame);
    meter->create();
    frame.setMeter(std::move(meter));
    // The bars of an order stand to the right of its number.
    frame.getFrequencyGraph()->setXRange(0, harmonicCount + 1);
}

void CHarmonicCanvas::ToggleMarkers()
{
    AnalysisCanvas::ToggleMarkers();
    YFreqGraph& spectrum = *harmonicFrame()->getFrequencyGraph();
    spectrum.setMeter(AreMarkersShown() ? std::make_unique<CBarGraphMeter>() : nullptr);
    spectrum.setMeterEnabled(AreMarkersShown());
}

} // namespace zek::sarvex

// The readouts that an analog graph can show beside its plot, one at a time.
#pragma once

#include <memory>

namespace zek {
class YGraphMeter;
class YGraphPanel;
} // namespace zek

namespace zek::sarvex {

enum class Readout { Values, FundamentalRms, TrueRms, Harmonics, AbsoluteTime, SymmetricalComponents };

/// Told by the graph's meter, so it cannot differ from what is shown. `Values` for a graph without a meter.
Readout readoutOf(const YGraphPanel* graph);
/// Null for a graph that is not analog.
YGraphMeter* meterOf(const YGraphPanel* graph);
/// Ready to be installed.
std::unique_ptr<YGraphMeter> makeMeter(Readout readout);

} // namespace zek::sarvex

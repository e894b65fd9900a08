// The circles and phase lines of a polar plot.
#pragma once

namespace zek {

class PlotMapping;
class YGraphics;

/// Circles `step` apart about the origin, and labelled lines every 45 degrees, out to `reach`; both in axis units.
/// Nothing when the circles would be too close. The labels take the context's font.
void drawPolarGrid(YGraphics& g, const PlotMapping& mapping, double step, double reach);

} // namespace zek

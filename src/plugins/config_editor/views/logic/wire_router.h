// Where the wires of a logic function's schematic run between its boxes.
#pragma once

#include <QRect>

#include <array>
#include <vector>

namespace zek::cfgedit {

/// The boxes that wires join.
enum class LogicBox {
    Input1,
    Input2,
    Input3,
    Input4,
    Input5,
    Inverter1,
    Inverter2,
    Inverter3,
    Inverter4,
    Inverter5,
    Gate1,
    Gate2,
    Gate3,
    Gate4,
    Delay,
    Output,
    count
};

struct WireSegment {
    QRect rect; ///< A line: zero width or zero height.
    int wire;
};

struct Wire {
    LogicBox from;
    LogicBox to;
    int entryPercent; ///< Where the wire enters the target, as a share of its height.
};

/// Inputs to inverters, then the gates' A (30 %) and B (70 %) inputs, the delay and the output.
extern const std::array<Wire, 15> logicWires;

/// The segments of every wire in order: straight across, an elbow, or a detour round a target that lies too close.
std::vector<WireSegment> routeWires(const std::array<QRect, static_cast<int>(LogicBox::count)>& boxes);
/// The area that picks up clicks on a segment: 2 pixels either side of its run, and 1 more right and below.
QRect clickArea(const QRect& segment);

} // namespace zek::cfgedit

// What a trace asks of the canvas that it lies on. A canvas inherits whichever applies to it.
#pragma once

namespace zek::sarvex {

class CChannel;

/// A canvas whose trigger marker follows the record of the trace that was clicked last.
class TriggerMarkerCanvas {
public:
    virtual ~TriggerMarkerCanvas() = default;

    virtual bool IsTriggerEnabled() const = 0;
    /// Runs before `UpdateTriggerMarker`, for a canvas that must first make the clicked trace its active one.
    virtual void activateTrace(CChannel& /*trace*/) {}
    virtual void UpdateTriggerMarker() = 0;
};

/// A canvas of trajectories, which labels and colours its traces itself.
class TrajectoryCanvas {
public:
    virtual ~TrajectoryCanvas() = default;

    /// After the mouse moved over the trace or its samples changed; with `selected`, after a click on it.
    virtual void UpdateTrajectoryTraces(CChannel& trace, bool selected) = 0;
};

} // namespace zek::sarvex

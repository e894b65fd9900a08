// What the readouts that are calculated by the math server share: their labels, and how they show a value.
#pragma once

#include "toolkit/graph/meters/y_default_meter.h"
#include "viewer/meters/math_object.h"
#include "viewer/meters/measured_trace.h"

#include <QStringList>

namespace zek::sarvex {

class CMathMeter : public YDefaultMeter {
    Y_OBJECT(CMathMeter, YDefaultMeter)

public:
    /// Stands in every label when nothing can be calculated.
    static constexpr const char* failureMark = "...";

protected:
    CMathMeter() = default;

    void createReadout(int lineCount, int lineHeight);
    /// One text for each label.
    void showTexts(const QStringList& texts, const QColor& color);
    void showFailure(const QColor& color);
    /// Says so and gives true where the sampling rate changes inside the window, over which no cycle is computed.
    bool showsRateChange(const MeasuredTrace& trace, SampleWindow window, const QColor& color);
    /// A result in the trace's scale, with the prefix that suits the graph's Y range but without the unit.
    QString valueText(double unscaled, const YCurve& trace) const;
    /// Puts the plain time-line meter on the trace's graph. That deletes this meter: return at once.
    static void giveWayToTimeLineMeter(const YCurve& trace);

    struct MeasuredWindow {
        MeasuredTrace trace;
        SampleWindow window;
    };
    /// The checked trace and its samples between the markers, for a readout of that one trace. Nothing when there is
    /// none to measure: a trace that is no waveform then has the plain time-line meter, which deletes this meter, and
    /// markers that hold no window show the failure.
    std::optional<MeasuredWindow> measuredWindow(const YVector<YCurve>& curves, double markerX, double markerO);
};

} // namespace zek::sarvex

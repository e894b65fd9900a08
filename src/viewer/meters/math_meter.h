// What the readouts that are calculated by the math server share: their labels, and how they show a value.
#pragma once

#include "toolkit/graph/meters/y_default_meter.h"
#include "viewer/meters/math_object.h"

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
    /// A result in the trace's scale, with the prefix that suits the graph's Y range but without the unit.
    QString valueText(double unscaled, const YCurve& trace) const;
    /// Puts the plain time-line meter on the trace's graph. That deletes this meter: return at once.
    static void giveWayToTimeLineMeter(const YCurve& trace);
};

} // namespace zek::sarvex

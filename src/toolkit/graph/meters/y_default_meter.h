// The meter that reads the checked curve at both markers and shows the difference.
#pragma once

#include "toolkit/graph/meters/y_graph_meter.h"

namespace zek {

class YLabel;

/// An empty, borderless, left-aligned label that leaves the mouse to its parent.
std::unique_ptr<YLabel> makeReadoutLabel(QSize size);

class YDefaultMeter : public YGraphMeter {
    Y_OBJECT(YDefaultMeter, YGraphMeter)

public:
    /// What a readout shows in place of a missing value.
    static constexpr const char* noReading = " ---";

    void create() override { createLines(3); }
    QSize getMinimumSize() const override;
    void processData(const YVector<YCurve>& curves, double markerX, double markerO) override;

    /// Null when there is no such line.
    YLabel* getLine(int index) const;

protected:
    /// Makes the meter a borderless column of that many empty labels.
    void createLines(int count);
    /// Takes a `YLabel::Glyph`.
    void setLine(int index, int glyph, const QString& text);
    /// The first checked curve, or null.
    static YCurve* findCheckedCurve(const YVector<YCurve>& curves);
};

} // namespace zek

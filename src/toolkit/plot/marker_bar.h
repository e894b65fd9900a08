// The track in a plot frame's footer on which the user places a time marker.
#pragma once

#include "toolkit/components/widgets/y_panel.h"
#include "toolkit/graph/data/y_range.h"

namespace zek {

class YPlotFrame;

/// Position and limits are fractions of the whole time domain. Fires "update" after a step, "focus.marker" when the
/// user asks for a marker that lies beyond the limits, and an action without a name at the end of a drag.
class MarkerBar : public YPanel {
    Y_OBJECT(MarkerBar, YPanel)

public:
    /// Any other type gets a neutral pin and no arrows.
    enum Type : int { MarkerX, MarkerO };

    explicit MarkerBar(int type = MarkerX);

    /// Held to 0..1; a position that is not finite is ignored.
    void setPosition(double position);
    double getPosition() const { return m_position; }
    /// False when the range refuses them.
    bool setLimits(double low, double high);
    Interval getLimits() const { return m_range.getLimits(); }
    /// Moves by so many hundredths of the range, not below its lower limit.
    void step(int count);

    /// The distance from the left end of the track.
    int toPixel(double value) const;
    /// Takes an x in the bar's own coordinates.
    double toValue(int x) const;

    void doLayout() override;
    void paint(YGraphics& g) override;
    bool processKeyEvent(YEvent& event) override;
    bool properties(QWidget* /*parent*/) override { return true; }
    void mousePressed(YEvent& event) override;
    void mouseDragged(YEvent& event) override;
    void mouseReleased(YEvent& event) override;

    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

private:
    YPlotFrame* frame() const;
    /// Where the pin shows, or the arrow that points towards it.
    YRect glyphRect() const;
    /// A `MarkerGlyph`, or -1 for none.
    int glyphCell() const;

    int m_type;
    YRect m_bar;
    double m_position = 0.0;
    YRange m_range;
    bool m_dragging = false;
};

} // namespace zek

// A track with a thumb whose place shows the position and whose length shows the aperture.
#pragma once

#include "toolkit/components/widgets/controls/y_control.h"
#include "toolkit/components/widgets/controls/y_orientation.h"

namespace zek {

/// Fires "press", "drag" and "release" for the thumb, and "up" and "down" for the wheel and clicks beside the thumb.
class YSlider : public YControl {
    Y_OBJECT(YSlider, YControl)

public:
    /// Any higher value looks flat too.
    enum Look { ScrollLook, TrackBarLook, FlatLook };

    /// Takes a `YOrientation`; any other value counts as vertical.
    explicit YSlider(int orientation = YOrientation::Vertical);

    int getOrientation() const { return m_orientation; }
    bool isVertical() const { return m_orientation != YOrientation::Horizontal; }
    /// Takes a `Look`; negative values are ignored.
    void setStyle(int look);
    int getStyle() const { return m_look; }

    /// Lets the user drag the ends of the thumb to change the aperture.
    void setDynAperture(bool on) { m_dynamicAperture = on; }
    bool isApertureDynamic() const { return m_dynamicAperture; }
    /// Whether the pointer is on, or dragging, an end of the thumb.
    bool isDynamicApertureTracking() const { return m_edge != Edge::None; }

    YRect getThumbRect() const;

    void doLayout() override;
    void paint(YGraphics& g) override;
    void mousePressed(YEvent& event) override;
    void mouseMoved(YEvent& event) override;
    void mouseDragged(YEvent& event) override;
    void mouseReleased(YEvent& event) override;
    void mouseWheel(YEvent& event) override;

    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

protected:
    /// With `showLevel` the groove is coloured up to the thumb.
    void paintTrackBar(YGraphics& g, bool showLevel) const;

private:
    /// The thumb's end toward position 0 or toward position 1.
    enum class Edge { None, Low, High };
    enum class Drag { None, Thumb, Edge };

    int trackLength() const;
    /// The part of the track that position and aperture share out.
    int travel() const;
    int thumbLength() const;
    int thumbStart() const;
    /// How far a point lies from the track's end at position 0.
    int along(QPoint point) const;

    Edge edgeAt(QPoint point) const;
    void showCursor(const YEvent& event) const;
    void beginDrag(Drag drag, const YEvent& event);
    void dragThumb(QPoint point);
    void dragEdge(QPoint point);
    void page(QPoint point);
    void repaintAndFire(const QString& action);

    void paintThumb(YGraphics& g) const;
    void paintScrollLook(YGraphics& g) const;
    void paintFlatLook(YGraphics& g) const;

    int m_orientation;
    int m_look = ScrollLook;
    bool m_dynamicAperture = false;
    Edge m_edge = Edge::None;
    Drag m_drag = Drag::None;

    // As they were at the press.
    int m_pressedAlong = 0;
    double m_pressedPosition = 0.0;
    double m_pressedAperture = 0.0;
    int m_anchor = 0; ///< Where the end of the thumb that is not being dragged lay.
};

/// A vertical slider that always looks like a track bar.
class YSliderInstantaneous : public YSlider {
    Y_OBJECT(YSliderInstantaneous, YSlider)

public:
    void paint(YGraphics& g) override { paintTrackBar(g, false); }
};

} // namespace zek

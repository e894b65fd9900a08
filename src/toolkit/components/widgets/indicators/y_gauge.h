// A slider drawn as a bar of go, caution and hazard zones with a scale and a pointer.
#pragma once

#include "toolkit/components/widgets/controls/y_slider.h"

namespace zek {

/// No setter repaints. The mouse works on the slider's thumb, not on the pointer.
class YGauge : public YSlider {
    Y_OBJECT(YGauge, YSlider)

public:
    /// Which edge of the bar carries the scale.
    enum ScaleEdge { BottomOrRight, TopOrLeft };

    explicit YGauge(int orientation = YOrientation::Horizontal);

    void setScaleOrientation(int edge) { m_scaleEdge = edge; }
    void setDivisions(int count) { m_divisions = count; }
    int getDivisions() const { return m_divisions; }

    void setGoColor(const QColor& color) { m_goColor = color; }
    QColor getGoColor() const { return m_goColor; }
    void setCautionColor(const QColor& color) { m_cautionColor = color; }
    QColor getCautionColor() const { return m_cautionColor; }
    void setHazardColor(const QColor& color) { m_hazardColor = color; }
    QColor getHazardColor() const { return m_hazardColor; }
    void setPointerColor(const QColor& color) { m_pointerColor = color; }
    QColor getPointerColor() const { return m_pointerColor; }
    void setScaleColor(const QColor& color) { m_scaleColor = color; }
    QColor getScaleColor() const { return m_scaleColor; }

    /// The rectangle of the pointer.
    virtual YRect getThumbRect() const;
    /// Steps to whole tenths. Without snap, the first step down only rounds down.
    virtual void offsetAperture(double tenths);

    void doLayout() override;
    void paint(YGraphics& g) override;

    /// Both leave out the colours.
    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

private:
    /// The drawing is worked out for a horizontal gauge; these turn it, either way, for a vertical one.
    QPoint turned(QPoint point) const { return isVertical() ? point.transposed() : point; }
    YRect turned(const YRect& rect) const;

    void drawZone(YGraphics& g, double from, const QColor& color) const;
    void drawScale(YGraphics& g) const;
    void drawTicks(YGraphics& g, int count, int from, int to) const;
    void drawNumbers(YGraphics& g, int across) const;
    void drawThumb(YGraphics& g) const;

    int m_scaleEdge = TopOrLeft;
    int m_divisions = 10;
    int m_tickMargin = getUnitSize();
    QColor m_goColor = Qt::green;
    QColor m_cautionColor = Qt::yellow;
    QColor m_hazardColor = Qt::red;
    QColor m_pointerColor = Qt::black;
    QColor m_scaleColor = Qt::black;
};

} // namespace zek

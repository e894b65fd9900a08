// What the light bar and the light set share: the look of their lamps.
#pragma once

#include "toolkit/components/core/y_component.h"
#include "toolkit/components/widgets/controls/y_orientation.h"

namespace zek {

/// A row or column of lamps.
class YLamps : public YComponent {
    Y_OBJECT(YLamps, YComponent)

public:
    enum Shape { SquareLamps, RoundLamps };

    /// Takes a `YOrientation`.
    void setOrientation(int orientation) { m_orientation = orientation; }
    bool isVertical() const { return m_orientation != YOrientation::Horizontal; }
    void setLEDShape(int shape) { m_shape = shape; }

    /// Sets the colour of a lit lamp; an unlit one has the face colour.
    void setLEDColors(const QColor& on);
    void setLEDColors(int red, int green, int blue) { setLEDColors(QColor(red & 0xFF, green & 0xFF, blue & 0xFF)); }
    QColor getLED_On_Color() const { return m_onColor; }
    QColor getLED_Off_Color() const { return m_offColor; }

    void copy(const YObject& other) override;

protected:
    YLamps(const QString& name, Shape shape, const QColor& on);

    /// Draws a lamp in one of `slotCount` equal slots, which are counted from the left or the top.
    void drawLamp(YGraphics& g, int slot, int slotCount, bool lit) const;

    void serializeOrientation(Archive& archive);
    void serializeShape(Archive& archive);
    void serializeColors(Archive& archive);

private:
    int m_orientation = YOrientation::Horizontal;
    int m_shape;
    QColor m_onColor;
    QColor m_offColor;
};

} // namespace zek

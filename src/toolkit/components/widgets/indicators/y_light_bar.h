// A level from 0 to 1, shown as a bar of lamps lit from the left or the bottom.
#pragma once

#include "toolkit/components/widgets/indicators/y_lamps.h"

namespace zek {

class YLightBar : public YLamps {
    Y_OBJECT(YLightBar, YLamps)

public:
    YLightBar();

    /// Held to 0..1. A change is drawn at once and fires an action without a name.
    void setPosition(double position);
    double getPosition() const { return m_position; }
    void setNumberLEDs(int count) { m_count = count; }
    int getNumberLEDs() const { return m_count; }
    /// Unless the bar is read-only, as a new one is, the mouse sets the level.
    void setReadOnly(bool on) { m_readOnly = on; }

    QSize getMinimumSize() const override;
    QSize getMaximumSize() const override;
    void paint(YGraphics& g) override;
    void mousePressed(YEvent& event) override;
    void mouseDragged(YEvent& event) override;
    void mouseReleased(YEvent& event) override;

    void copy(const YObject& other) override;
    /// Leaves out the number of lamps.
    void Serialize(Archive& archive) override;

private:
    double m_position = 0.0;
    int m_count = 10;
    bool m_readOnly = true;
    bool m_dragging = false;
};

} // namespace zek

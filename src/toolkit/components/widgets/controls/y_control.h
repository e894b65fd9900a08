// The base of the value controls: a position and an aperture from 0 to 1, mapped linearly to a value.
#pragma once

#include "toolkit/components/core/y_component.h"

namespace zek {

/// The aperture is the visible share of the range. Only `setRange` fires an action, and nothing here repaints.
class YControl : public YComponent {
    Y_OBJECT(YControl, YComponent)

public:
    YControl();

    /// Held to 0..1; NaN gives 0.
    virtual void setPosition(double position);
    virtual double getPosition() const { return m_position; }
    virtual void setValue(double value) { setPosition(toPosition(value)); }
    virtual double getValue() const { return toValue(m_position); }

    /// Held to 0..1; the control is laid out again.
    void setAperture(double aperture);
    double getAperture() const { return m_aperture; }
    /// Sets position and aperture from two positions, and fires an action without a name.
    void setRange(double low, double high);
    /// Moves by so many apertures; without an aperture, by so many tenths.
    void offsetAperture(double apertures);

    /// value = position * multiplier + offset. A multiplier of 0 is ignored.
    void setMultiplier(double multiplier);
    double getMultiplier() const { return m_multiplier; }
    void setOffset(double offset) { m_offset = offset; }
    double getOffset() const { return m_offset; }
    double toPosition(double value) const { return (value - m_offset) / m_multiplier; }
    double toValue(double position) const { return position * m_multiplier + m_offset; }
    bool isBounded(double value) const { return m_offset <= value && value <= m_offset + m_multiplier; }
    /// Held to 0..1; NaN gives 0.
    static double toFraction(double value);
    /// The decimals needed to show a step.
    static int getPrecision(double step);

    /// 0 to 1; other values are ignored.
    void setIncrement(double increment);
    double getIncrement() const { return m_increment; }
    /// 2 to 16 stops, which also sets the increment; other values are ignored.
    void setStepCount(int count);
    int getStepCount() const { return m_stepCount; }
    void setSnap(bool on) { m_snap = on; }
    bool isSnap() const { return m_snap; }

    /// The highest and lowest positions held; a value on the wrong side of the position is ignored.
    void setMaxValue(double position);
    double getMaxValue() const { return m_maxPosition; }
    void setMinValue(double position);
    double getMinValue() const { return m_minPosition; }
    void resetMinMax() { m_minPosition = m_maxPosition = getPosition(); }
    void enableMinMax(bool on) { m_minMaxEnabled = on; }
    bool isMinMaxEnabled() const { return m_minMaxEnabled; }

    /// How far the wheel or an arrow button steps for this event: a tenth as far while Shift is held.
    double getIncrementFor(const YEvent& event) const { return event.isShiftDown() ? m_increment / 10 : m_increment; }

    YRect getTrack() const { return m_track; }

    void copy(const YObject& other) override;

protected:
    void setTrack(const YRect& track) { m_track = track; }

private:
    double m_multiplier = 1.0;
    double m_offset = 0.0;
    double m_position = 0.5;
    double m_aperture = 0.0;
    double m_increment = 0.1;
    double m_maxPosition = 0.0;
    double m_minPosition = 1.0;
    YRect m_track;
    int m_stepCount = 11;
    bool m_snap = false;
    bool m_minMaxEnabled = false;
};

} // namespace zek

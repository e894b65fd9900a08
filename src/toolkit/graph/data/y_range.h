// One axis of a graph: its visible limits, the bounds of its data and a readable grid step.
#pragma once

#include "toolkit/base/y_serializable.h"
#include "toolkit/graph/data/interval.h"

#include <QString>

#include <vector>

namespace zek {

class YRange : public YSerializable {
public:
    enum class UnitType : int {
        Plain,
        /// Seconds since 1970, labelled as dates and times of day.
        Time,
    };

    UnitType getUnitType() const { return m_unitType; }
    void setUnitType(UnitType type) { m_unitType = type; }
    bool isTime() const { return m_unitType == UnitType::Time; }
    /// The time unit that the last `computeGrid` chose as the step, a `YDate::Field`; 0 for plain units.
    int getTimeLevel() const { return m_timeLevel; }

    double getMinimum() const { return m_limits.low; }
    double getMaximum() const { return m_limits.high; }
    double getRangeSize() const { return m_limits.width(); }
    Interval getLimits() const { return m_limits; }
    /// False, and nothing changes, when the width is NaN or below the minimum aperture.
    bool setLimits(double low, double high);
    bool contains(double x) const { return std::isfinite(x) && m_limits.contains(x); }

    Interval getBounds() const { return m_bounds; }
    double getBoundWidth() const { return m_boundWidth; }
    /// False unless both are finite and in order.
    bool setBounds(double low, double high);

    /// Makes the extents both bounds and limits, snapped to a new grid. False when they are not finite.
    bool fit(const Interval& extents);

    double getGrid() const { return m_grid; }
    /// Ignored unless above 0.
    void setGrid(double step);
    double getMinAperture() const { return m_minAperture; }
    void setMinAperture(double width);
    /// The axis counts whole units: a step of 1 and no decimals.
    bool isUnitized() const { return m_unitized; }
    void setUnitized(bool on) { m_unitized = on; }

    /// Chooses 1, 2, 2.5 or 5 times a power of ten, or a whole time unit, and gives equal limits a width. With `snap`
    /// the limits then move outwards to the grid.
    void computeGrid(bool snap);
    void snapToGrid();
    /// Both move each limit by a quarter of the width.
    void expandLimits();
    void compressLimits();
    /// Scrolls by whole grid steps until x is at the middle or less than a step below it.
    void containValue(double x);

    /// The values of the grid lines within the limits, ascending; at most 101.
    std::vector<double> getGridValues() const;

    /// The precision for `YDouble::toLabel` of values on this axis.
    int getPrecision() const;
    /// That precision, raised where it would round the grid values (a step of 250 labelled in thousands), and
    /// lowered where a prefix would bring decimals that are all zero.
    int getTickPrecision() const;
    /// 0 when x is below the last of `digits` (1 to 6) digits of the width, else x.
    double snapZero(double x, int digits) const;

    /// The label of a time, in the form that suits the time level; empty for years and for invalid times.
    QString toTimeLabel(double seconds) const;

    void writeObject(Archive& archive) const override;
    void readObject(Archive& archive) override;

    bool operator==(const YRange& other) const;

private:
    /// A time axis of at least a minute has its grid on whole time units.
    bool hasCalendarGrid() const;
    void computeTimeGrid();
    void widenDegenerateLimits();
    void moveLimitsToGrid();
    void growLimits(double amount);

    UnitType m_unitType = UnitType::Plain;
    int m_timeLevel = 0;
    Interval m_limits{0.0, 1.0};
    double m_grid = 0.1;
    double m_minAperture = 0.0;
    bool m_unitized = false;
    Interval m_bounds{-1.0, 1.0};
    double m_boundWidth = 1.0;
};

} // namespace zek

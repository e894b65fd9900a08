// Whole numbers: rounding to grid multiples, and ranges.
#pragma once

#include <QString>

#include <algorithm>
#include <limits>

namespace zek {

class YInteger {
public:
    static constexpr int MINIMUM = std::numeric_limits<int>::min();
    static constexpr int MAXIMUM = std::numeric_limits<int>::max();

    explicit YInteger(int value = 0) : m_value(value) {}
    explicit YInteger(const QString& text) : m_value(parseInt(text)) {}

    /// The number that the text starts with; 0 when there is none.
    static int parseInt(const QString& text);
    static int valueOf(const QString& text) { return parseInt(text); }

    operator int() const { return m_value; }
    QString toString() const { return QString::number(m_value); }

    /// Multiples of `step`; a step below 1 counts as 1.
    static int floor(int value, int step);
    static int ceil(int value, int step);
    /// Halves go toward zero.
    static int nearest(int value, int step);

private:
    int m_value;
};

/// A range that includes both its ends.
struct YLimits {
    int minimum = 0;
    int maximum = 0;

    void set(int low, int high) { *this = {low, high}; }
    bool contains(int value) const { return minimum <= value && value <= maximum; }
    /// The maximum wins when the ends are crossed.
    int constrain(int value) const { return std::min(std::max(value, minimum), maximum); }
};

} // namespace zek

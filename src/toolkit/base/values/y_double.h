// Real numbers: the marker of a missing value, and engineering labels with SI prefixes.
#pragma once

#include <QString>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zek {

class YDouble {
public:
    /// Marks a missing value.
    static constexpr double NaN = std::bit_cast<double>(std::uint64_t{0x7FFC000000000000});
    static constexpr double POSITIVE_INFINITY = std::numeric_limits<double>::infinity();
    static constexpr double NEGATIVE_INFINITY = -std::numeric_limits<double>::infinity();
    /// The smallest positive normal number.
    static constexpr double MIN_VALUE = std::numeric_limits<double>::min();
    static constexpr double MAX_VALUE = std::numeric_limits<double>::max();

    explicit YDouble(double value = 0.0) : m_value(value) {}
    explicit YDouble(const QString& text) : m_value(valueOf(text)) {}

    /// The number that the text starts with; 0 when there is none.
    static double valueOf(const QString& text);

    double doubleValue() const { return m_value; }
    operator double() const { return m_value; }
    explicit operator int() const { return round(m_value); }

    /// NaN unless both are finite.
    YDouble add(const YDouble& other) const;
    YDouble operator+(const YDouble& other) const { return add(other); }
    YDouble operator+(double other) const { return add(YDouble(other)); }
    bool equals(const YDouble& other) const { return m_value == other.m_value; }

    static bool isNaN(double value) { return std::isnan(value); }
    static bool isFinite(double value) { return std::isfinite(value); }
    static bool isInfinite(double value) { return std::isinf(value); }

    /// Toward zero; saturates at the ends of `int` and gives 0 for NaN.
    static int truncate(double value);
    /// The toolkit's pixel rounding: adds 0.5 and truncates toward zero, also below zero.
    static int round(double value) { return truncate(value + 0.5); }

    QString toString() const { return toString(m_value); }
    /// Twelve significant digits without trailing zeros: "1.5", "2.0".
    static QString toString(double value);

    /// "1.50K": a label with a prefix gets one decimal more. A value that is not finite gives a blank.
    static QString toLabel(double value, int precision);
    /// Takes the prefix from the range, so that all its labels share one; a blank stands for no prefix.
    static QString toLabel(double value, int precision, double low, double high);
    /// As `toLabel`, but always with `precision` decimals.
    static QString toLabelFixed(double value, int precision);
    static QString toLabelFixed(double value, int precision, double low, double high);

private:
    double m_value;
};

} // namespace zek

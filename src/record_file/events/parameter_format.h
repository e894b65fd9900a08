// The printf-style format of an event parameter, taken apart so that a file cannot make it do harm.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace zek::orsel {

class ParameterFormat {
public:
    enum class Kind { Integer, Float, Text };

    /// Accepts literal text, "%%" and exactly one d, f or s conversion, whose width and precision have two digits at
    /// most.
    static std::optional<ParameterFormat> parse(const QString& format);

    Kind kind() const { return m_kind; }

    /// The number in a format of kind `Integer`, which truncates it, or `Float`.
    QString apply(double value) const;

private:
    ParameterFormat() = default;

    QString m_before;
    QString m_after;
    std::string m_conversion; ///< Put together from checked pieces only.
    Kind m_kind = Kind::Text;
};

/// Towards zero, and to the nearest limit when out of range; 0 for a NaN.
std::int32_t truncated(double value);

} // namespace zek::orsel

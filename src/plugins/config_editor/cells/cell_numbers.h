// Numbers as the cells read and write them: the C locale, a full stop as the decimal mark.
#pragma once

#include <QString>

#include <optional>

namespace zek::cfgedit {

/// A sign and digits, with nothing but blanks around them; nothing for any other text, such as "0.5" or "5abc", or a
/// number too large to hold.
std::optional<long long> wholeInt(QStringView text);
/// A decimal number with a full stop and an optional exponent, with nothing but blanks around it; nothing for any
/// other text, such as "0,5", "nan", "inf" or hexadecimal text.
std::optional<double> wholeFloat(QStringView text);
/// `printf`'s "%.<digits>g".
QString formatG(double value, int digits = 7);
QString formatFixed(double value, int decimals);

} // namespace zek::cfgedit

// Numbers as the cells read and write them: the C locale, and no error detection.
#pragma once

#include <QString>

namespace zek::cfgedit {

/// The leading sign and digits; 0 when there are none.
long long leadingInt(QStringView text);
/// The leading decimal number, with an exponent; 0 when there is none, and for "nan", "inf" and hexadecimal text.
double leadingFloat(QStringView text);
/// Whether the text begins with a decimal number.
bool beginsWithNumber(QStringView text);
/// `printf`'s "%.<digits>g".
QString formatG(double value, int digits = 7);
QString formatFixed(double value, int decimals);

} // namespace zek::cfgedit

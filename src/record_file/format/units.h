// The quantity codes of channel headers, their unit texts, and the base units of scaled ones.
#pragma once

#include <QString>

namespace zek::orsel {

/// Empty for a code without a unit.
QString unitText(int quantity);
/// The code of an electrical unit as written, or 0.
int quantityOf(const QString& unit);

struct BaseUnit {
    QString text;
    double factor = 1; ///< base units in one of the scaled unit
};
/// Any unit that is not a known scaled one is its own base.
BaseUnit GetAlternateUnit(const QString& unit);

} // namespace zek::orsel

// Phase angles as the tables of the analysis frames write them.
#pragma once

#include <QString>

namespace zek {

/// The sign, a blank, the whole number and the unit: "- 30º". A blank for an angle that is not finite.
QString toPhaseText(double angle, QChar unit = u'º');

} // namespace zek

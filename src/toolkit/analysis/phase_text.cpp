#include "toolkit/analysis/phase_text.h"

#include <cmath>

namespace zek {

QString toPhaseText(double angle, QChar unit)
{
    if (!std::isfinite(angle))
        return " ";
    return (angle < 0 ? "- " : "+ ") + QString::number(std::abs(angle), 'f', 0) + unit;
}

} // namespace zek

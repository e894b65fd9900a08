#include "config_model/fields/seconds_delay.h"

#include "config_model/filer/value_text.h"

#include <algorithm>
#include <limits>

namespace zek::voran {

void cfSecondsDelay::ConvertIn(CFiler&, const QString& text, int systemFrequency)
{
    const double stepsPerSecond = GetScaleFactor(systemFrequency);
    seconds = stepsPerSecond > 0 ? static_cast<float>(valueFromText<int>(text) / stepsPerSecond) : 0;
}

std::optional<QString> cfSecondsDelay::ConvertOut(const CFiler&, int, int systemFrequency) const
{
    constexpr double rounding = 0.49;
    constexpr double limit = std::numeric_limits<int>::max();

    const double steps = static_cast<double>(GetScaleFactor(systemFrequency)) * seconds + rounding;
    return valueText(static_cast<int>(std::clamp(steps, -limit, limit)));
}

} // namespace zek::voran

#include "config_model/fields/seconds_delay.h"

#include "config_model/filer/value_text.h"

#include <algorithm>
#include <limits>

namespace zek::voran {

bool cfSecondsDelay::ConvertIn(CFiler&, const QString& text, int systemFrequency)
{
    const std::optional<int> steps = parsedValue<int>(text);
    if (!steps)
        return false;
    const double stepsPerSecond = GetScaleFactor(systemFrequency);
    seconds = stepsPerSecond > 0 ? static_cast<float>(*steps / stepsPerSecond) : 0;
    return true;
}

std::optional<QString> cfSecondsDelay::ConvertOut(const CFiler&, int, int systemFrequency) const
{
    constexpr double rounding = 0.49;
    constexpr double limit = std::numeric_limits<int>::max();

    const double steps = static_cast<double>(GetScaleFactor(systemFrequency)) * seconds + rounding;
    return valueText(static_cast<int>(std::clamp(steps, -limit, limit)));
}

} // namespace zek::voran

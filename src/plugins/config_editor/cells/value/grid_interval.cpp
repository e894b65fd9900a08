#include "plugins/config_editor/cells/value/grid_interval.h"

#include "config_model/fields/seconds_delay.h"
#include "config_model/sections/limits_cfg.h"
#include "plugins/config_editor/cells/cell_numbers.h"

#include <algorithm>
#include <cmath>

namespace zek::cfgedit {

using namespace voran;

float cGridInterval::windowOf(CFiler& model) const
{
    if (dynamic_cast<CVoranLimitsCfg*>(&model)) {
        if (const cfSecondsDelay* window = m_window.in<cfSecondsDelay>(model))
            return window->seconds;
    }
    return m_windowSeconds;
}

int cGridInterval::GetText(CFiler& model, QString& text, unsigned& /*state*/)
{
    const int* count = memberIn<int>(model);
    text = count ? formatG(*count * static_cast<double>(windowOf(model)), 4) : QString();
    return 1;
}

unsigned cGridInterval::SetText(CFiler& model, QString& text, CFiler* /*context*/)
{
    int* count = memberIn<int>(model);
    const std::optional<double> typed = wholeFloat(text);
    if (!count || !typed || *typed < 0)
        return 0;
    const double value = *typed;
    const double window = windowOf(model);
    const int wanted = window > 0 ? static_cast<int>(std::lround(value / window)) : m_minimum;
    const int limited = std::clamp(wanted, m_minimum, m_maximum);
    unsigned bits = Accepted | Normalised;
    if (limited != *count) {
        *count = limited;
        bits |= Changed;
    }
    unsigned ignored = 0;
    GetText(model, text, ignored);
    return bits;
}

int cGridInterval::Refresh(CFiler& model, QString& text, unsigned& state)
{
    const QString previous = text;
    if (dynamic_cast<CVoranLimitsCfg*>(&model) && !text.isEmpty()) {
        // The time stays as shown; a new window changes how many windows make it.
        QString again = text;
        SetText(model, again, &model);
    }
    const int alignment = GetText(model, text, state);
    if (text != previous)
        state |= Changed;
    return alignment;
}

} // namespace zek::cfgedit

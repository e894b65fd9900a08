#include "plugins/config_editor/cells/value/grid_f_delay.h"

#include "plugins/config_editor/cells/cell_numbers.h"

#include <algorithm>
#include <cmath>

namespace zek::cfgedit {

using namespace voran;

namespace {
/// Rounds to whole steps as the recorder counts them.
constexpr double roundingTerm = 0.49;
} // namespace

float cGridfDelay::quantised(const cfSecondsDelay& delay, float seconds) const
{
    const double stepsPerSecond = delay.GetScaleFactor(m_frequency);
    if (stepsPerSecond <= 0)
        return seconds;
    return static_cast<float>(std::floor(seconds * stepsPerSecond + roundingTerm) / stepsPerSecond);
}

QString cGridfDelay::shown(float seconds) const
{
    return formatG(static_cast<double>(seconds) * m_multiplier, 4);
}

int cGridfDelay::GetText(CFiler& model, QString& text, unsigned& state)
{
    const unsigned range = rangeTest(model, flags() & AcInputsOnly);
    if (range & NotApplicable) {
        text.clear();
        state = NotApplicable;
        return 0;
    }
    state |= range;
    const cfSecondsDelay* delay = memberIn<cfSecondsDelay>(model);
    text = delay ? shown(quantised(*delay, delay->seconds)) : QString();
    return 1;
}

unsigned cGridfDelay::SetText(CFiler& model, QString& text, CFiler* /*context*/)
{
    const unsigned range = rangeTest(model, flags() & AcInputsOnly);
    if (range & NotApplicable)
        return NotApplicable | Accepted;
    cfSecondsDelay* delay = memberIn<cfSecondsDelay>(model);
    if (!delay)
        return 0;
    // A delay shown with four digits would lose the rest of its value if the unchanged text were read back.
    if (text == shown(quantised(*delay, delay->seconds)))
        return range | Accepted;
    const std::optional<double> read = wholeFloat(text);
    if (!read)
        return 0;
    const double typed = *read / m_multiplier;
    if (typed < 0)
        return 0;
    const float seconds = quantised(*delay, static_cast<float>(std::clamp<double>(typed, m_minimum, m_maximum)));
    unsigned bits = range | Accepted;
    if (seconds != delay->seconds) {
        delay->seconds = seconds;
        bits |= Changed;
    }
    const QString normalised = formatG(static_cast<double>(seconds) * m_multiplier, 5);
    if (normalised != text) {
        text = normalised;
        bits |= Normalised;
    }
    return bits;
}

int cGridfDelay::Refresh(CFiler& model, QString& text, unsigned& state)
{
    const int alignment = GetText(model, text, state);
    if (state & NotApplicable)
        text.clear();
    return alignment;
}

} // namespace zek::cfgedit

#include "plugins/config_editor/cells/scaled/grid_f_scaled_float.h"

#include "config_model/functions/base/scale.h"
#include "plugins/config_editor/cells/cell_numbers.h"
#include "plugins/config_editor/cells/scaled/scale_of.h"

namespace zek::cfgedit {

using namespace voran;

int cGridfScaledFloat::GetText(CFiler& model, QString& text, unsigned& state)
{
    const unsigned range = rangeTest(model, flags() & AcVoltagesOnly);
    if (range & NotApplicable) {
        text.clear();
        state = NotApplicable;
        return 0;
    }
    state |= range;
    const float* value = memberIn<float>(model);
    text = value ? formatG(*value) : QString();
    return 1;
}

unsigned cGridfScaledFloat::SetText(CFiler& model, QString& text, CFiler* /*context*/)
{
    const unsigned range = rangeTest(model, flags() & AcVoltagesOnly);
    if (range & NotApplicable)
        return NotApplicable | Accepted;
    float* value = memberIn<float>(model);
    if (!value)
        return 0;
    // Seven digits do not always give a float back exactly; a text left as shown keeps the value.
    if (text == formatG(*value))
        return range | Accepted;
    const std::optional<double> read = wholeFloat(text);
    if (!read)
        return range;
    const float typed = storedValue(static_cast<float>(*read));
    unsigned bits = range | Accepted | Normalised;
    if (typed != *value) {
        *value = typed;
        bits |= Changed;
    }
    text = formatG(*value);
    return bits;
}

int cGridfScaledFloat::Refresh(CFiler& model, QString& text, unsigned& state)
{
    const QString previous = text;
    const int alignment = GetText(model, text, state);
    if (state & NotApplicable)
        return alignment;
    const int storedMode = flags() & StartsPrimary ? PrimaryUnits : SecondaryUnits;
    if (m_unitsMode != storedMode) {
        // The view shows the other units, and converts its texts back before it saves them: a value it shows stays
        // as shown, and one that appears again is shown in those units.
        if (!previous.isEmpty()) {
            text = previous;
        } else if (const std::optional<cScale> scale = scaleOf(model); scale && scale->IsValid()) {
            text = convertedText(*scale, text, m_unitsMode == PrimaryUnits);
        }
    } else if (flags() & AcVoltagesOnly) {
        state |= SetText(model, text, &model) & Changed;
    }
    if (!(flags() & AcVoltagesOnly) && text != previous)
        state |= Changed;
    return alignment;
}

unsigned cGridfScaledFloat::ConvertUnits(CFiler& /*model*/, const cScale& scale, QString& text, int mode)
{
    m_unitsMode = mode;
    if (text.isEmpty())
        return 0;
    const QString converted = convertedText(scale, text, mode == PrimaryUnits);
    if (converted == text)
        return 0;
    text = converted;
    return Changed;
}

QString cGridfScaledFloat::convertedText(const cScale& scale, const QString& text, bool toPrimary) const
{
    return scale.UpdateMagDlgItem(text, toPrimary);
}

} // namespace zek::cfgedit

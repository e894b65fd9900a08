#include "plugins/config_editor/cells/scaled/grid_f_scaled_multiplier.h"

#include "config_model/fields/function_reference.h"
#include "config_model/functions/base/scale.h"
#include "plugins/config_editor/cells/cell_numbers.h"

namespace zek::cfgedit {

using namespace voran;

int cGridfScaledMultiplier::GetText(CFiler& model, QString& text, unsigned& /*state*/)
{
    const float* factor = memberIn<float>(model);
    text = factor ? formatG(*factor) : QString();
    return 1;
}

unsigned cGridfScaledMultiplier::SetText(CFiler& model, QString& text, CFiler* /*context*/)
{
    float* factor = memberIn<float>(model);
    if (!factor)
        return 0;
    const std::optional<double> read = wholeFloat(text);
    if (!read)
        return 0;
    const auto typed = static_cast<float>(*read);
    unsigned bits = Accepted | Normalised;
    if (typed != *factor) {
        *factor = typed;
        bits |= Changed;
    }
    text = formatG(*factor);
    return bits;
}

unsigned cGridfScaledMultiplier::ConvertUnits(CFiler& model, const cScale& scale, QString& text, int mode)
{
    const CrefPhasor* input = m_input.in<CrefPhasor>(model);
    const std::optional<cScale> inputScale = input ? input->scale() : std::nullopt;
    if (!inputScale || !inputScale->IsValid())
        return 0;
    text = scale.UpdateMultDlgItem(text, mode == PrimaryUnits, *inputScale);
    return Changed;
}

} // namespace zek::cfgedit

#include "plugins/config_editor/cells/reference/grid_ref_trend_option.h"

#include "config_model/fields/trend_option.h"

namespace zek::cfgedit {

int cGridrefTrendOption::GetText(voran::CFiler& model, QString& text, unsigned& state)
{
    const int alignment = cGridrefTrend::GetText(model, text, state);
    if (const auto* slot = memberIn<voran::ceTrendOption>(model))
        text += "[" + voran::ceTrendOption::GetChoice(slot->option).value_or(QString()) + "]";
    return alignment;
}

} // namespace zek::cfgedit

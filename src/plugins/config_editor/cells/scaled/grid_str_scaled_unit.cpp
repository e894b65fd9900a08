#include "plugins/config_editor/cells/scaled/grid_str_scaled_unit.h"

#include "config_model/functions/base/phasor.h"
#include "plugins/config_editor/cells/scaled/scale_of.h"

namespace zek::cfgedit {

using namespace voran;

QString cGridstrScaledUnit::unitOf(CFiler& model, int mode) const
{
    const std::optional<cScale> scale = scaleOf(model);
    if (!scale)
        return {};
    QString unit = mode == PrimaryUnits ? scale->priUnit : scale->secUnit;
    // A watts/vars function's scale is in volt-amperes; its detectors watch watts or vars.
    if (m_unitKind != scaleUnit && unit.endsWith("VA"))
        unit = unit.chopped(2) + (m_unitKind == wattsUnit ? "W" : "VAR");
    return unit;
}

int cGridstrScaledUnit::GetText(CFiler& model, QString& text, unsigned& /*state*/)
{
    const CPhasor* function = functionOf(model);
    const bool primary = function && function->functionClass() == FaultLocatorClass;
    text = unitOf(model, primary ? PrimaryUnits : SecondaryUnits);
    return 0;
}

unsigned cGridstrScaledUnit::SetText(CFiler& /*model*/, QString& /*text*/, CFiler* /*context*/)
{
    return Accepted;
}

int cGridstrScaledUnit::Refresh(CFiler& model, QString& text, unsigned& state)
{
    const QString previous = text;
    text = unitOf(model, m_unitsMode);
    if (text != previous)
        state |= Changed;
    return 0;
}

unsigned cGridstrScaledUnit::ConvertUnits(CFiler& model, const cScale& /*scale*/, QString& text, int mode)
{
    m_unitsMode = mode;
    const QString unit = unitOf(model, mode);
    if (unit == text)
        return 0;
    text = unit;
    return Changed;
}

} // namespace zek::cfgedit

#include "plugins/config_editor/cells/scaled/grid_scale_details.h"

#include "config_model/functions/analog_cfg.h"

namespace zek::cfgedit {

using namespace voran;

namespace {

QString point(float primary, const QString& primaryUnit, float secondary, const QString& secondaryUnit)
{
    return QString::asprintf("%.6g %s Pri = %.6g %s Sec", primary, qPrintable(primaryUnit), secondary,
                             qPrintable(secondaryUnit));
}

} // namespace

int cGridScaleDetails::GetText(CFiler& model, QString& text, unsigned& /*state*/)
{
    text.clear();
    const auto* input = dynamic_cast<const CAnalogCfg*>(&model);
    if (!input || !input->moduleType.IsValid())
        return 0;
    const cScale& scale = input->scale;
    text = point(scale.pri1, scale.priUnit, scale.sec1, scale.secUnit);
    if (input->hasType(type_mask::dc))
        text += "; " + point(scale.pri2, scale.priUnit, scale.sec2, scale.secUnit);
    return 0;
}

unsigned cGridScaleDetails::SetText(CFiler& /*model*/, QString& /*text*/, CFiler* /*context*/)
{
    return Accepted;
}

} // namespace zek::cfgedit

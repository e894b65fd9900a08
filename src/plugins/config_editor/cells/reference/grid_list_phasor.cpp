#include "plugins/config_editor/cells/reference/grid_list_phasor.h"

#include "config_model/group/phasor_scan.h"
#include "config_model/voran_cfg.h"

namespace zek::cfgedit {

using namespace voran;

int cGridlistPhasor::GetText(CFiler& model, QString& text, unsigned& /*state*/)
{
    const auto* element = dynamic_cast<const CElementName*>(&model);
    const cVoranDspCfg* group = element ? element->GetParent() : nullptr;
    const CVoranCfg* configuration = group ? group->GetParent() : nullptr;
    int count = 0;
    if (configuration && configuration->IsClassSupported(m_class)) {
        cPhasorScan scan(*group, E_PHSCAN_MODE::OneElement, CapacityRules::GetTypeMask(m_class), element);
        for (const CPhasor* function : scan)
            count += function->functionClass() == m_class ? 1 : 0;
    }
    text = QString::number(count);
    return 1;
}

unsigned cGridlistPhasor::SetText(CFiler& /*model*/, QString& /*text*/, CFiler* /*context*/)
{
    return Accepted;
}

} // namespace zek::cfgedit

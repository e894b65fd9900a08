#include "plugins/config_editor/cells/reference/trend_masks.h"

#include "config_model/voran_cfg.h"
#include "plugins/config_editor/cells/grid_entry.h"

namespace zek::cfgedit {

using namespace voran;

cTrend* trendOf(CFiler& model)
{
    return dynamic_cast<cTrend*>(&model);
}

bool refreshTrendMasks(CFiler& model, const CrefMeter* slot)
{
    cTrend* trend = trendOf(model);
    // The masks are state that the model works out on request; asking for them changes no setting.
    auto* configuration = const_cast<CVoranCfg*>(cGridEntry::configurationOf(model));
    if (!trend || !configuration)
        return false;
    configuration->RefreshTrendMasks(*trend, slot);
    return true;
}

} // namespace zek::cfgedit

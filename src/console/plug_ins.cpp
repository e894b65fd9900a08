#include "console/plug_ins.h"

#include "plugins/meters/meter_frame.h"
#include "plugins/meters/meter_tabs.h"
#include "plugins/record_manager/record_frame.h"
#include "plugins/record_manager/summary_view.h"

namespace zek::bridgedeck {

std::vector<PlugInTemplate> installedPlugIns()
{
    return {
        plugInTemplate<stackroom::cRcdMgrFrame, stackroom::cRcdMgrRHSView>(keelson::PlugIn::RecordMgr),
        plugInTemplate<meters::cVoranMeterFrame, meters::cVoranMeterRHSView>(keelson::PlugIn::MeterView),
    };
}

} // namespace zek::bridgedeck

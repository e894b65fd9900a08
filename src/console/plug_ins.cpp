#include "console/plug_ins.h"

#include "plugins/config_editor/frame/config_frame.h"
#include "plugins/config_editor/views/base/start_view.h"
#include "plugins/config_manager/config_frame.h"
#include "plugins/config_manager/config_view.h"
#include "plugins/continuous_manager/cdr_frame.h"
#include "plugins/continuous_manager/status_view.h"
#include "plugins/event_list/event_list_frame.h"
#include "plugins/event_list/event_list_view.h"
#include "plugins/meters/meter_frame.h"
#include "plugins/meters/meter_tabs.h"
#include "plugins/record_manager/record_frame.h"
#include "plugins/record_manager/summary_view.h"
#include "plugins/trend_manager/status_view.h"
#include "plugins/trend_manager/trend_frame.h"
#include "plugins/utilities/tab_view.h"
#include "plugins/utilities/utility_frame.h"

namespace zek::bridgedeck {

std::vector<PlugInTemplate> installedPlugIns()
{
    return {
        plugInTemplate<stackroom::cRcdMgrFrame, stackroom::cRcdMgrRHSView>(keelson::PlugIn::RecordMgr),
        plugInTemplate<meters::cVoranMeterFrame, meters::cVoranMeterRHSView>(keelson::PlugIn::MeterView),
        plugInTemplate<annalist::cEventListFrame, annalist::cEventListView>(keelson::PlugIn::EventList),
        plugInTemplate<longtape::cCDRMgrFrame, longtape::cCDRMgrRHSView>(keelson::PlugIn::CDRMgr),
        plugInTemplate<drifter::cTrendMgrFrame, drifter::cTrendMgrRHSView>(keelson::PlugIn::TrendMgr),
        plugInTemplate<setkeeper::cConfigMgrFrame, setkeeper::cConfigMgrLHSView>(keelson::PlugIn::ConfigMgr),
        plugInTemplate<toolhall::cUtilityMgrFrame, toolhall::cUtilityMgrRHSView>(keelson::PlugIn::UtilityMgr),
        plugInTemplate<cfgedit::cVoranCfgFrame, cfgedit::cVoranStartView>(keelson::PlugIn::ConfigView),
    };
}

} // namespace zek::bridgedeck

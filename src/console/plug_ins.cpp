#include "console/plug_ins.h"

#include "plugins/event_list/event_list_frame.h"
#include "plugins/event_list/event_list_view.h"
#include "plugins/record_manager/record_frame.h"
#include "plugins/record_manager/summary_view.h"

namespace zek::bridgedeck {

std::vector<PlugInTemplate> installedPlugIns()
{
    return {
        plugInTemplate<stackroom::cRcdMgrFrame, stackroom::cRcdMgrRHSView>(keelson::PlugIn::RecordMgr),
        plugInTemplate<annalist::cEventListFrame, annalist::cEventListView>(keelson::PlugIn::EventList),
    };
}

} // namespace zek::bridgedeck

#include "console/plug_ins.h"

#include "plugins/record_manager/record_frame.h"
#include "plugins/record_manager/summary_view.h"

namespace zek::bridgedeck {

std::vector<PlugInTemplate> installedPlugIns()
{
    return {
        plugInTemplate<stackroom::cRcdMgrFrame, stackroom::cRcdMgrRHSView>(keelson::PlugIn::RecordMgr),
    };
}

} // namespace zek::bridgedeck

#include "plugins/config_manager/config_frame.h"

#include "plugins/config_manager/config_view.h"

namespace zek::setkeeper {

cConfigMgrFrame::cConfigMgrFrame()
{
    setWindowTitle("Config Mgr");
}

cConfigMgrLHSView* cConfigMgrFrame::configView() const
{
    return qobject_cast<cConfigMgrLHSView*>(GetView());
}

} // namespace zek::setkeeper

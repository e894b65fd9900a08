// The configuration manager's window: one view of the recorder's present and saved configurations.
#pragma once

#include "console_framework/ui/frames/single_frame.h"

namespace zek::setkeeper {

class cConfigMgrLHSView;

class cConfigMgrFrame : public keelson::cSingleFrame {
    Q_OBJECT

public:
    cConfigMgrFrame();

    /// Null once the frame has closed.
    cConfigMgrLHSView* configView() const;
};

} // namespace zek::setkeeper

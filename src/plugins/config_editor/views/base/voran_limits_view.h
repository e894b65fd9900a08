// The view of the recording limits: the chatter windows and recovery times of external inputs and of detectors.
#pragma once

#include "plugins/config_editor/views/sections/section_controls.h"

#include "plugins/config_editor/views/base/replica_view.h"
#include "plugins/config_editor/views/sections/section_form_view.h"

#include "config_model/sections/limits_cfg.h"

namespace zek::cfgedit {

class cVoranLimitsView : public cReplicaView<cSectionFormView, voran::CVoranLimitsCfg> {
    Q_OBJECT

public:
    static constexpr int inputWindow = controls::limits::inputWindow;
    static constexpr int inputRecovery = controls::limits::inputRecovery;
    static constexpr int detectorWindow = controls::limits::detectorWindow;
    static constexpr int detectorRecovery = controls::limits::detectorRecovery;

    cVoranLimitsView();

    void OnInitialUpdate() override;

private:
};

} // namespace zek::cfgedit

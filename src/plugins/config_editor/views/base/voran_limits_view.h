// The view of the recording limits: the chatter windows and recovery times of external inputs and of detectors.
#pragma once

#include "plugins/config_editor/views/base/replica_view.h"
#include "plugins/config_editor/views/sections/section_form_view.h"

#include "config_model/sections/limits_cfg.h"

namespace zek::cfgedit {

class cVoranLimitsView : public cReplicaView<cSectionFormView, voran::CVoranLimitsCfg> {
    Q_OBJECT

public:
    static constexpr int inputWindow = 1140;
    static constexpr int inputRecovery = 1141;
    static constexpr int detectorWindow = 1142;
    static constexpr int detectorRecovery = 1143;

    cVoranLimitsView();

    void OnInitialUpdate() override;

private:
};

} // namespace zek::cfgedit

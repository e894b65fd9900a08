// The view of the configuration's identification: the recorder, the file, the settings version, the comments, the
// system frequency and the sample rate.
#pragma once

#include "plugins/config_editor/views/sections/section_controls.h"

#include "plugins/config_editor/views/base/replica_view.h"
#include "plugins/config_editor/views/sections/section_form_view.h"

#include "config_model/sections/id_cfg.h"

namespace zek::cfgedit {

class cIdView : public cReplicaView<cSectionFormView, voran::CIdCfg> {
    Q_OBJECT

public:
    static constexpr int settingsVersionControl = controls::identification::settingsVersion;
    static constexpr int commentsControl = controls::identification::comments;
    static constexpr int systemFrequencyControl = controls::identification::systemFrequency;
    static constexpr int sampleRateControl = controls::identification::sampleRate;
    /// Below this version the recorder samples 96 times a cycle.
    static constexpr int lastFixedRateVersion = 200;

    cIdView();

    void OnInitialUpdate() override;
    bool SaveData(ChangeFlags& changed) override;
    void EnableControls(bool enable) override;
    void RefreshControls() override;

    /// Whether the user may change the system frequency (the registry's permission).
    static bool canEditSystemFrequency();

private:
    /// At a version without a choice of rates, the rate box shows 96 and is greyed.
    void fixSampleRate(bool fixed);
};

} // namespace zek::cfgedit

// The view of the storage alarms: the output contacts that the recorder closes when its recording space or its
// trend days run short.
#pragma once

#include "plugins/config_editor/views/sections/section_controls.h"

#include "plugins/config_editor/views/base/replica_view.h"
#include "plugins/config_editor/views/sections/section_form_view.h"

#include "config_model/sections/storage_alarms.h"

namespace zek::cfgedit {

class cStorageAlarmsView : public cReplicaView<cSectionFormView, voran::cStorageAlarms> {
    Q_OBJECT

public:
    static constexpr int recordingContact = controls::storage_alarms::recordingContact;
    static constexpr int trendContact = controls::storage_alarms::trendContact;

    cStorageAlarmsView();

    void OnInitialUpdate() override;
    void RefreshControls() override;

private:
};

} // namespace zek::cfgedit

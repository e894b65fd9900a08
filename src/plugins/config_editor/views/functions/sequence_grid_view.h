// The view of a sequence function: its type, its three phase inputs and its detectors.
#pragma once

#include "plugins/config_editor/views/base/replica_view.h"
#include "plugins/config_editor/views/functions/voran_form_grid_view.h"

#include "config_model/functions/all_functions.h"

namespace zek::cfgedit {

class cSequenceGridView : public cReplicaView<cVoranFormGridView, voran::CSequenceCfg> {
    Q_OBJECT

public:
    cSequenceGridView();

    bool SaveData(ChangeFlags& changed) override;
    void SyncUnits() override;

private:
};

} // namespace zek::cfgedit

// The view of an impedance function: its voltage and current inputs, its circle and rate-of-change limits, and the
// actions of its detector.
#pragma once

#include "plugins/config_editor/views/base/replica_view.h"
#include "plugins/config_editor/views/functions/voran_form_grid_view.h"

#include "config_model/functions/impedance_cfg.h"

namespace zek::cfgedit {

class cImpedanceGridView : public cReplicaView<cVoranFormGridView, voran::CImpedanceCfg> {
    Q_OBJECT

public:
    cImpedanceGridView();

    bool SaveData(ChangeFlags& changed) override { return ElementSave(changed); }

private:
};

} // namespace zek::cfgedit

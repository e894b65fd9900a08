// The view of a fault locator: its trigger, its voltage and current inputs and the line's impedances and length.
#pragma once

#include "plugins/config_editor/views/base/replica_view.h"
#include "plugins/config_editor/views/functions/voran_form_grid_view.h"

#include "config_model/functions/all_functions.h"

namespace zek::cfgedit {

class cFaultLocView : public cReplicaView<cVoranFormGridView, voran::cFaultLocCfg> {
    Q_OBJECT

public:
    cFaultLocView();

    bool SaveData(ChangeFlags& changed) override;
    /// Impedances are entered in primary ohms.
    void SyncUnits() override;

private:
};

} // namespace zek::cfgedit

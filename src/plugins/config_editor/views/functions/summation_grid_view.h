// The view of a summation: its type, its three inputs with their scale factors and angle offsets, and its detectors.
#pragma once

#include "plugins/config_editor/views/base/replica_view.h"
#include "plugins/config_editor/views/functions/voran_form_grid_view.h"

#include "config_model/functions/all_functions.h"

namespace zek::cfgedit {

class cSummationGridView : public cReplicaView<cVoranFormGridView, voran::CSummationCfg> {
    Q_OBJECT

public:
    cSummationGridView();

    bool SaveData(ChangeFlags& changed) override;
    /// The angle offsets can be typed whatever the type.
    bool SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* object) override;
    void SyncUnits() override;

private:
};

} // namespace zek::cfgedit

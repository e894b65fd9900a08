// The view of a power-factor detector: the watts/vars function it watches and its inductive and capacitive limits.
#pragma once

#include "plugins/config_editor/views/base/replica_view.h"
#include "plugins/config_editor/views/functions/voran_form_grid_view.h"

#include "config_model/functions/all_functions.h"

namespace zek::cfgedit {

class cPFDetView : public cReplicaView<cVoranFormGridView, voran::cPFDetCfg> {
    Q_OBJECT

public:
    cPFDetView();

    bool SaveData(ChangeFlags& changed) override;
    /// Tells when there is no watts/vars function to watch yet.
    bool SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* object) override;
    void SyncUnits() override;

private:
};

} // namespace zek::cfgedit

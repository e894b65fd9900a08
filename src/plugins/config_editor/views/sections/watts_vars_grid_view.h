// The view of a watts/vars function: its inputs, its rate-of-change intervals and its twelve detectors, whose unit
// column reads watts or vars in the units shown.
#pragma once

#include "plugins/config_editor/views/base/replica_view.h"
#include "plugins/config_editor/views/functions/voran_form_grid_view.h"

#include "config_model/functions/watts_vars_cfg.h"

namespace zek::cfgedit {

class cWattsVarsGridView : public cReplicaView<cVoranFormGridView, voran::CWattsVarsCfg> {
    Q_OBJECT

public:
    /// The grid column that shows each detector's unit.
    static constexpr int unitColumn = 2;
    static constexpr int detectorRows = 12;

    cWattsVarsGridView();

    bool SaveData(ChangeFlags& changed) override { return ElementSave(changed); }
    void RefreshControls() override;
    bool showsPrimaryUnits() const { return m_primary; }

protected:
    void afterUnitsShown(bool primary) override;

private:
    void labelUnits();

    bool m_primary = false;
};

} // namespace zek::cfgedit

// The view of a watts/vars function: its inputs, its rate-of-change intervals and its twelve detectors, whose unit
// column reads watts or vars in the units shown.
#pragma once

#include "plugins/config_editor/views/functions/voran_form_grid_view.h"

#include "config_model/functions/watts_vars_cfg.h"

namespace zek::cfgedit {

class cWattsVarsGridView : public cVoranFormGridView {
    Q_OBJECT

public:
    /// The grid column that shows each detector's unit.
    static constexpr int unitColumn = 2;
    static constexpr int detectorRows = 12;

    cWattsVarsGridView();

    bool SaveData(ChangeFlags& changed) override { return ElementSave(changed); }
    voran::CFiler* GetpReplicaCfg() override { return &m_replica; }
    void CopyFilerToReplica() override;
    void RefreshControls() override;
    bool showsPrimaryUnits() const { return m_primary; }

protected:
    void afterUnitsShown(bool primary) override;

private:
    void labelUnits();

    voran::CWattsVarsCfg m_replica;
    bool m_primary = false;
};

} // namespace zek::cfgedit

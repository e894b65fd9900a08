// The view of an impedance function: its voltage and current inputs, its circle and rate-of-change limits, and the
// actions of its detector.
#pragma once

#include "plugins/config_editor/views/functions/voran_form_grid_view.h"

#include "config_model/functions/impedance_cfg.h"

namespace zek::cfgedit {

class cImpedanceGridView : public cVoranFormGridView {
    Q_OBJECT

public:
    cImpedanceGridView();

    bool SaveData(ChangeFlags& changed) override { return ElementSave(changed); }
    voran::CFiler* GetpReplicaCfg() override { return &m_replica; }
    void CopyFilerToReplica() override;

private:
    voran::CImpedanceCfg m_replica;
};

} // namespace zek::cfgedit

// The view of a sequence function: its type, its three phase inputs and its detectors.
#pragma once

#include "plugins/config_editor/views/functions/voran_form_grid_view.h"

#include "config_model/functions/all_functions.h"

namespace zek::cfgedit {

class cSequenceGridView : public cVoranFormGridView {
    Q_OBJECT

public:
    cSequenceGridView();

    bool SaveData(ChangeFlags& changed) override;
    voran::CFiler* GetpReplicaCfg() override { return &m_replica; }
    void CopyFilerToReplica() override;
    void SyncUnits() override;

private:
    voran::CSequenceCfg m_replica;
};

} // namespace zek::cfgedit

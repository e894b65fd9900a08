// The view of an external input: its element, description, channel and delay, and the actions of its two states.
#pragma once

#include "plugins/config_editor/views/functions/voran_form_grid_view.h"

#include "config_model/functions/all_functions.h"

namespace zek::cfgedit {

class cDigitalGridView : public cVoranFormGridView {
    Q_OBJECT

public:
    cDigitalGridView();

    bool SaveData(ChangeFlags& changed) override;
    voran::CFiler* GetpReplicaCfg() override { return &m_replica; }
    void CopyFilerToReplica() override;

private:
    voran::CDigitalCfg m_replica;
};

} // namespace zek::cfgedit

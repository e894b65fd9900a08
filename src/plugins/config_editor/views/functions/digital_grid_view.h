// The view of an external input: its element, description, channel and delay, and the actions of its two states.
#pragma once

#include "plugins/config_editor/views/base/replica_view.h"
#include "plugins/config_editor/views/functions/voran_form_grid_view.h"

#include "config_model/functions/all_functions.h"

namespace zek::cfgedit {

class cDigitalGridView : public cReplicaView<cVoranFormGridView, voran::CDigitalCfg> {
    Q_OBJECT

public:
    cDigitalGridView();

    bool SaveData(ChangeFlags& changed) override;

private:
};

} // namespace zek::cfgedit

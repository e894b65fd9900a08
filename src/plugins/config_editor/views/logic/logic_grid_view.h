// The view of one logic function: its inputs, inverters, gates and delays drawn as a live schematic, and the states
// and actions of its output.
#pragma once

#include "plugins/config_editor/views/base/replica_view.h"
#include "plugins/config_editor/views/functions/voran_form_grid_view.h"

#include "config_model/functions/logic_cfg.h"

namespace zek::cfgedit {

class LogicSchematic;

class cLogicGridView : public cReplicaView<cVoranFormGridView, voran::cLogicCfg> {
    Q_OBJECT

public:
    cLogicGridView();
    /// The controls let go of the view first: a field that loses the focus while the view closes must not reach it.
    ~cLogicGridView() override;

    void OnInitialUpdate() override;
    bool SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* object) override;
    /// An untouched new function without an element is dropped in the channel tree; an edited one needs an element.
    bool SaveData(ChangeFlags& changed) override;
    void EnableControls(bool enable) override;
    /// Fills the form and redraws the schematic for the working copy.
    void RefreshControls() override;

    LogicSchematic& schematic() const { return *m_schematic; }

private:
    /// The choices of the cell bound to an inversion or operation text, as CR LF lines; empty without one.
    QString choicesOf(int textId);
    /// Takes an untouched function that never got an element out of the trees and destroys it.
    void discardNewFunction();

    LogicSchematic* m_schematic = nullptr;
};

} // namespace zek::cfgedit

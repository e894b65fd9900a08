// The form of one analog input: its bound fields and detectors, and the command that sets its scale.
#pragma once

#include "plugins/config_editor/views/base/replica_view.h"
#include "plugins/config_editor/views/functions/function_controls.h"
#include "plugins/config_editor/views/functions/voran_form_grid_view.h"

#include "config_model/functions/analog_cfg.h"

class QPushButton;

namespace zek::cfgedit {

class cAnalogGridView : public cReplicaView<cVoranFormGridView, voran::CAnalogCfg> {
    Q_OBJECT

public:
    static constexpr int setScaleControl = 1225;
    static constexpr int typeControl = controls::analog::type;
    static constexpr int scaleControl = controls::analog::scale;
    static constexpr int primaryUnitControl = controls::analog::primaryUnit;
    static constexpr int secondaryUnitControl = controls::analog::secondaryUnit;

    cAnalogGridView();
    /// The controls let go of the view first: a field that loses the focus while the view closes must not reach it.
    ~cAnalogGridView() override;

    void OnInitialUpdate() override;
    /// The element and type must be given in the channel tree; the scale is stored with the rest.
    bool SaveData(ChangeFlags& changed) override;
    /// The scale is set and shown in secondary units.
    void SyncUnits() override;

    /// "View/Set Scale": the AC or DC scaling dialog on a copy of the working copy's scale.
    void setScale();
    QPushButton& setScaleButton() const { return *m_setScale; }

private:
    QPushButton* m_setScale = nullptr;
};

} // namespace zek::cfgedit

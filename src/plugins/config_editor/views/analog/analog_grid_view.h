// The form of one analog input: its bound fields and detectors, and the command that sets its scale.
#pragma once

#include "plugins/config_editor/views/base/replica_view.h"
#include "plugins/config_editor/views/functions/voran_form_grid_view.h"

#include "config_model/functions/analog_cfg.h"

class QPushButton;

namespace zek::cfgedit {

class cAnalogGridView : public cReplicaView<cVoranFormGridView, voran::CAnalogCfg> {
    Q_OBJECT

public:
    static constexpr int setScaleControl = 1225;
    static constexpr int typeControl = 1168;
    static constexpr int scaleControl = 1356;
    static constexpr int primaryUnitControl = 1069;
    static constexpr int secondaryUnitControl = 1536;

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

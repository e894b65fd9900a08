// The view of a channel group: its angle reference, whether it has frequency functions, and a table of its
// elements that ends with the free channel slots of each class.
#pragma once

#include "plugins/config_editor/views/functions/voran_form_grid_view.h"

#include "config_model/group/voran_dsp_cfg.h"

namespace zek::cfgedit {

class cChannelGroupView : public cVoranFormGridView {
    Q_OBJECT

public:
    static constexpr int angleReferenceControl = 1508;

    cChannelGroupView();

    bool SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* object) override;
    voran::CFiler* GetpReplicaCfg() override { return object() ? &m_replica : nullptr; }
    void CopyFilerToReplica() override;
    void RefreshControls() override;

    /// The class whose functions an element table column counts; `NoClass` for another column.
    static voran::eVoranCfgClass classOfColumn(int columnCaption);

private:
    void fillElementTable();

    voran::cVoranDspCfg m_replica{nullptr, 0};
};

} // namespace zek::cfgedit

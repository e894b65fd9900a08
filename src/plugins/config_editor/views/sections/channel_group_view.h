// The view of a channel group: its angle reference, whether it has frequency functions, and a table of its
// elements that ends with the free channel slots of each class.
#pragma once

#include "plugins/config_editor/views/sections/section_controls.h"

#include "plugins/config_editor/views/base/replica_view.h"
#include "plugins/config_editor/views/functions/voran_form_grid_view.h"

#include "config_model/group/voran_dsp_cfg.h"

namespace zek::cfgedit {

/// A group's working copy belongs to no configuration until it is a copy of one.
template <>
inline voran::cVoranDspCfg blankReplica<voran::cVoranDspCfg>()
{
    return {nullptr, 0};
}

class cChannelGroupView : public cReplicaView<cVoranFormGridView, voran::cVoranDspCfg> {
    Q_OBJECT

public:
    static constexpr int angleReferenceControl = controls::channel_group::angleReference;

    cChannelGroupView();

    bool SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* object) override;
    void RefreshControls() override;

    /// The class whose functions an element table column counts; `NoClass` for another column.
    static voran::eVoranCfgClass classOfColumn(int columnCaption);

protected:
    bool holdsReplica() const override { return object() != nullptr; }

private:
    void fillElementTable();
};

} // namespace zek::cfgedit

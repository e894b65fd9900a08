// The base of the views that edit one object in form controls above a grid of its section: the frequency function,
// the trend and the meter groups.
#pragma once

#include "plugins/config_editor/cells/cell_form.h"
#include "plugins/config_editor/cells/grid_host.h"
#include "plugins/config_editor/views/base/voran_rhs_view.h"

namespace zek {
class GridModel;
}

namespace zek::cfgedit {

class cSectionGridView : public cVoranRHSView, public CellForm, public GridHost {
    Q_OBJECT

public:
    /// The edits are not yet stored while Save is possible.
    bool IsModified() const override;

    // The form as the cells see it: their context is the working copy.
    QWidget* control(int id) const override { return controlById(id); }
    voran::CFiler* cellContext() const override { return const_cast<cSectionGridView*>(this)->GetpReplicaCfg(); }
    void itemChanged(unsigned bits) override;

protected:
    /// Stores the controls and the grid's cells into the shown object through the section, and tells the editor what
    /// changed; Save is then no longer possible. False, storing nothing, while a control shows what its field refused.
    [[nodiscard]] bool storeFormGrid(ChangeFlags& changed, voran::CFiler& shown, GridModel& cells);
};

} // namespace zek::cfgedit

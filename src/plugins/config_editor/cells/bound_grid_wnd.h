// The grid of bound cells that the continuous-recording and PMU views place on their forms.
#pragma once

#include "plugins/config_editor/cells/voran_grid_wnd.h"

namespace zek::cfgedit {

/// Takes every value entered or dropped into a cell through its binding; after a drop the host view stores the row.
class cBoundGridWnd : public cVoranGridWnd {
    Q_OBJECT

public:
    explicit cBoundGridWnd(GridHost* host = nullptr, QWidget* parent = nullptr);

protected:
    std::optional<QString> storeCell(int row, int column, const QString& text, GridModel::Origin origin) override;
};

} // namespace zek::cfgedit

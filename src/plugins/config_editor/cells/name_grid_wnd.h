// A grid of reported names that refuses an empty name and puts the row's previous name back.
#pragma once

#include "plugins/config_editor/cells/voran_grid_wnd.h"

namespace zek::cfgedit {

class cNameGridWnd : public cVoranGridWnd {
    Q_OBJECT

public:
    /// Names are cut to this many characters.
    static constexpr int nameLength = 16;

    explicit cNameGridWnd(GridHost* host = nullptr, QWidget* parent = nullptr);

protected:
    std::optional<QString> storeCell(int row, int column, const QString& text, GridModel::Origin origin) override;
    int editLengthOf(int row, int column) const override;
};

} // namespace zek::cfgedit

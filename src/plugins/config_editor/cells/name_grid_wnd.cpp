#include "plugins/config_editor/cells/name_grid_wnd.h"

#include "platform/core/prompts.h"
#include "plugins/config_editor/cells/grid_section.h"

namespace zek::cfgedit {

cNameGridWnd::cNameGridWnd(GridHost* host, QWidget* parent) : cVoranGridWnd(host, parent) {}

std::optional<QString> cNameGridWnd::storeCell(int row, int column, const QString& typed, GridModel::Origin /*origin*/)
{
    const QString name = typed.left(nameLength);
    if (row > 0 && name.isEmpty() && host() && host()->storesItsGrid() && host()->isSetUp()) {
        prompts::show({.text = "Phasor Name To Report must not be empty", .icon = prompts::Icon::None});
        const QString previous = host()->previousName(row);
        host()->storeGrid(row, column, previous);
        return previous;
    }
    if (!host())
        return name;
    host()->OnGridCellChanged(cGridSection::elementAt(cells(), row, column), name);
    if (host()->storesItsGrid() && !name.isEmpty()) {
        host()->storeGrid(row, column, name);
        host()->updateData();
    }
    return name;
}

int cNameGridWnd::editLengthOf(int /*row*/, int /*column*/) const
{
    return nameLength;
}

} // namespace zek::cfgedit

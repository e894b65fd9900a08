#include "plugins/config_editor/views/sections/grid_styling.h"

#include "plugins/config_editor/cells/cell_styles.h"
#include "plugins/config_editor/frame/editor_host.h"

#include "platform/ui/grid.h"

namespace zek::cfgedit {

void shareEditorStyles(Grid& grid, EditorHost& host)
{
    if (GridStyles* styles = host.gridStyles())
        grid.cells().shareStyles(styles);
    else
        style::registerCellStyles(grid.cells().styles(), host.GetSettingVersion());
}

} // namespace zek::cfgedit

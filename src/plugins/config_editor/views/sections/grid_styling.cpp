#include "plugins/config_editor/views/sections/grid_styling.h"

#include "plugins/config_editor/cells/cell_styles.h"
#include "plugins/config_editor/frame/editor_host.h"

#include "platform/ui/grid.h"

namespace zek::cfgedit {

void shareEditorStyles(Grid& grid, const EditorHost& host)
{
    (void)grid;
    (void)host; // PENDING-STYLES
}

} // namespace zek::cfgedit

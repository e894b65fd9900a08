#include "plugins/config_editor/views/sections/grid_styling.h"

#include "plugins/config_editor/frame/editor_host.h"

#include "platform/ui/grid.h"

namespace zek::cfgedit {

void shareEditorStyles(Grid& grid, EditorHost& host)
{
    grid.cells().shareStyles(&host.styles());
}

} // namespace zek::cfgedit

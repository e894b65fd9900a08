#include "plugins/config_editor/views/base/section_grid_view.h"

#include "plugins/config_editor/cells/grid_section.h"
#include "plugins/config_editor/frame/editor_host.h"

namespace zek::cfgedit {

bool cSectionGridView::IsModified() const
{
    const EditorHost* host = editor();
    return host && host->CmdIsSaveEnabled();
}

void cSectionGridView::itemChanged(unsigned bits)
{
    if (EditorHost* host = editor())
        host->SetItemChanged(bits);
}

bool cSectionGridView::storeFormGrid(ChangeFlags& changed, voran::CFiler& shown, GridModel& cells)
{
    unsigned bits = 0;
    changed = 0;
    if (cGridSection* grid = section(); grid && !grid->SaveFormGrid(shown, *this, cells, bits))
        return false;
    changed = bits;
    if (EditorHost* host = editor()) {
        host->SetItemChanged(changed);
        host->CmdEnableSave(false);
    }
    return true;
}

} // namespace zek::cfgedit

#include "plugins/config_editor/views/functions/field_update.h"

#include "plugins/config_editor/cells/grid_section.h"
#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/frame/editor_tree.h"
#include "plugins/config_editor/views/base/voran_rhs_view.h"

#include "config_model/functions/base/phasor.h"
#include "platform/ui/grid_model.h"

#include <set>

namespace zek::cfgedit {

using namespace voran;

namespace {

/// The block cells linked to `entry`, and theirs in turn; the controls have been refreshed by the binding.
void refreshLinkedCells(cGridSection& section, CellForm& form, CFiler& replica, GridModel& grid,
                        const cGridEntry& entry, std::set<const cGridEntry*>& refreshed)
{
    for (cGridEntry* linked : entry.linkedEntries()) {
        if (!refreshed.insert(linked).second)
            continue;
        int row = 0;
        int column = 0;
        if (section.LocateEntry(*linked, form, row, column) || (row == 0 && column == 0))
            continue;
        const QString before = grid.value(row, column);
        section.fillCell(replica, *linked, grid, row, column);
        if (grid.value(row, column) != before)
            refreshLinkedCells(section, form, replica, grid, *linked, refreshed);
    }
}

} // namespace

ChangeFlags updateField(cVoranRHSView& view, CellForm& form, cGridSection& section, CFiler& replica, int controlId,
                        GridModel* grid)
{
    cGridEntry* entry = section.FindByControl(controlId);
    if (!entry)
        return 0;
    ChangeFlags bits = entry->UpdateFromControl(form, replica);
    if (!(bits & change::accepted))
        return bits;
    EditorHost* host = view.editor();
    if ((bits & change::value) && host)
        host->CmdEnableSave(true);
    if (bits & change::analogType)
        entry->ShowInControl(form, replica);
    if ((bits & change::value) && grid) {
        std::set<const cGridEntry*> refreshed{entry};
        refreshLinkedCells(section, form, replica, *grid, *entry, refreshed);
    }
    auto* shown = dynamic_cast<CPhasor*>(view.object());
    const auto* edited = dynamic_cast<const CPhasor*>(&replica);
    if (shown && edited && host && host->tree()) {
        if (bits & change::typeOrName)
            host->tree()->UpdateFunctionLabel(*shown, *edited);
        if (bits & change::element)
            host->tree()->UpdateChannelLabel(*shown, *edited);
    }
    return bits;
}

} // namespace zek::cfgedit

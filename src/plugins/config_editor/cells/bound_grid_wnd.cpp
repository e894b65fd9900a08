#include "plugins/config_editor/cells/bound_grid_wnd.h"

#include "plugins/config_editor/cells/grid_entry.h"
#include "plugins/config_editor/cells/grid_section.h"

namespace zek::cfgedit {

cBoundGridWnd::cBoundGridWnd(GridHost* host, QWidget* parent) : cVoranGridWnd(host, parent)
{
    setAcceptsTextDrops(true);
}

std::optional<QString> cBoundGridWnd::storeCell(int row, int column, const QString& typed, GridModel::Origin origin)
{
    const cGridElement* found = cGridSection::elementAt(cells(), row, column);
    if (!found) {
        // Only cells that show a binding take part in editing.
        return std::nullopt;
    }
    const cGridElement link = *found;
    QString previous;
    unsigned state = 0;
    link.entry->GetText(*link.model, previous, state);
    QString text = typed;
    unsigned bits = link.entry->SetText(*link.model, text, link.model);
    if (!(bits & Accepted))
        return keepRefused(row, column, link, typed, previous, origin);
    forgetRefused(row, column);
    const QString kept = (bits & Normalised) ? text : typed;
    if (bits & Changed) {
        cells().setValue(row, column, kept);
        refreshLinkedCells(link, row, column);
        if (host()) {
            host()->OnGridCellChanged(&link, kept);
            // The view may have changed the object; the binding takes the text once more.
            QString again = kept;
            unsigned ignored = 0;
            link.entry->GetText(*link.model, previous, ignored);
            bits = link.entry->SetText(*link.model, again, link.model) | (bits & Changed);
        }
        if (host() && host()->storesItsGrid()) {
            host()->storeGrid(row, column, kept);
            host()->updateData();
        }
    }
    refile(link, bits);
    if ((bits & Changed) && host())
        host()->itemChanged(bits);
    return kept;
}

} // namespace zek::cfgedit

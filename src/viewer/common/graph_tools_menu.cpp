#include "viewer/common/graph_tools_menu.h"

#include "viewer/shell/commands.h"

#include <QMenu>

#include <algorithm>

namespace zek::sarvex {
namespace {

using namespace Command;

constexpr CommandId separator = CommandRouter::separator;

void appendCommands(QMenu& menu, CommandTarget& view, const std::vector<CommandId>& commands)
{
    const std::span<const CommandSpec> table = commandTable();
    for (const CommandId id : commands) {
        if (id == separator) {
            menu.addSeparator();
            continue;
        }
        const auto spec = std::ranges::find(table, id, &CommandSpec::id);
        const std::optional<CommandState> state = view.commandState(id);
        if (spec == table.end() || !state)
            continue;

        // The key is only named here: the main window's action is the one that answers it.
        const QString key = QString(spec->shortcut).section("; ", 0, 0);
        QAction* entry = menu.addAction(key.isEmpty() ? spec->text : spec->text + ('\t' + key),
                                        [&view, id] { view.runCommand(id); });
        if (*spec->icon)
            entry->setIcon(suiteIcon(spec->icon));
        entry->setEnabled(state->enabled);
        entry->setCheckable(state->checked.has_value());
        entry->setChecked(state->checked.value_or(false));
    }
}

/// Left out when the view answers none of its commands.
QMenu* appendSubMenu(QMenu& menu, CommandTarget& view, const char* title, const std::vector<CommandId>& commands)
{
    QMenu* subMenu = menu.addMenu(title);
    appendCommands(*subMenu, view, commands);
    subMenu->menuAction()->setVisible(!subMenu->isEmpty());
    return subMenu;
}

} // namespace

void fillGraphToolsMenu(QMenu& menu, CommandTarget& view)
{
    std::vector<CommandId> graphCounts;
    for (int count = 1; count <= maxGraphsPerPage; ++count)
        graphCounts.push_back(graphsPerPage(count));

    menu.setTitle("Graph Tools");
    appendCommands(menu, view, {Markers, UndoZoom, ResetZoom, separator});
    appendSubMenu(menu, view, "&View", {DeleteView, RenameTab, separator, Titles, CopyToClipboard, SaveAsMetaFile});

    QMenu* graph = menu.addMenu("&Graph");
    appendSubMenu(*graph, view, "&Set Graphs Per Page", graphCounts);
    appendCommands(*graph, view, {AddAnalogGraph, AddDigitalGraph, DeleteGraph});
    appendSubMenu(*graph, view, "&Move", {MoveGraphUp, MoveGraphDown});
    appendCommands(*graph, view,
                   {separator, CopyTrace, PasteTrace, DeleteTrace, DeleteAllTraces, CopyTraceData, ChangeTraceColor,
                    TraceInformation});

    appendSubMenu(menu, view, "M&easure",
                  {CrossHair, separator, Primary, Secondary, separator, TimeAlignment, separator, AbsoluteTime,
                   FundamentalRms, TrueRms, Harmonics, SymmetricalComponents});
    appendSubMenu(menu, view, "&Scale", {ZoomInX, ZoomOutX, ZoomInY, ZoomOutY, separator, ChangeScale});
    QMenu* options =
        appendSubMenu(menu, view, "&Options", {ShowGrid, ShowTicks, ShowLegends, ShowTriggerMarker, LockMarkers});
    appendSubMenu(*options, view, "Set Phase Rotatio&n", {RotationAbc, RotationAcb});

    appendCommands(menu, view, {separator, PrintGraphs});
}

} // namespace zek::sarvex

// The context menu of the graph views.
#pragma once

class QMenu;

namespace zek {
class CommandTarget;
}

namespace zek::sarvex {

/// Appends the commands of "Graph Tools" that the view answers, grouped as in the main menu, in their present states.
/// Choosing an entry runs its command on the view, which must outlive the menu.
void fillGraphToolsMenu(QMenu& menu, CommandTarget& view);

} // namespace zek::sarvex

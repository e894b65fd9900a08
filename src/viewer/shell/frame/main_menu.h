// The menus of the main window.
#pragma once

class QMenu;
class QMenuBar;

namespace zek {
class CommandRouter;
}

namespace zek::sarvex {

void fillMainMenu(QMenuBar& bar, CommandRouter& router);
/// The choices of one to eight graphs on a page.
void fillGraphCountMenu(QMenu& menu, CommandRouter& router);

} // namespace zek::sarvex

// The Help menu of every frame, and its two commands that open the recorders' user manuals.
#pragma once

class QMenu;

namespace zek {
class CommandRouter;
class CommandTarget;
} // namespace zek

namespace zek::keelson {

enum HelpCommand : int { HelpTopics = 32874, HelpTopicsOlderModel = 38888 };
inline constexpr int aboutCommand = 57664;

void handleHelpCommands(CommandTarget& frame);
/// The actions are those of the console; in a window that lacks them the menu stays empty.
void populateHelpMenu(CommandRouter& router, QMenu* menu);

} // namespace zek::keelson

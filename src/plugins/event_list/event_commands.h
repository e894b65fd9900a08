// The commands of the event list's menus.
#pragma once

namespace zek {
class CommandRouter;
}

namespace zek::annalist {

enum class Command {
    Refresh = 1001,
    Erase = 1002,
    Print = 32855,
    PrintSetup = 57606,
    /// Prints on the default printer without asking; it has no menu item.
    PrintDirect = 57607,
    PrintPreview = 57609,
    Copy = 57634,
};

/// The program's own command, which the File menu offers when the program has it.
inline constexpr int exitCommand = 57665;

/// Gives the window an action for each command, unless it has them already.
void addEventCommands(CommandRouter& router);

} // namespace zek::annalist

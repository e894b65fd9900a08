// The console's own commands, and the managers that some of them open.
#pragma once

#include "console_framework/ui/bridgedeck_doc_base.h"
#include "console_framework/ui/frames/help_commands.h"
#include "platform/ui/commands.h"

namespace zek::bridgedeck {

inline constexpr char productTitle[] = "VORAN R3 Bridgedeck";

enum class Command {
    Records = 32893,
    Events = 32894,
    Metering = 32895,
    Utilities = 32896,
    Configuration = 32897,
    Trends = 32900,
    GetUtilitySettings = 32901,
    DataLocation = 32903,
    RestoreUtilitySettings = 32921,
    ContinuousRecording = 32923,
    About = keelson::aboutCommand,
    Exit = 57665,
};

/// A plug-in that the user opens from the main menu. Its command gives it its name and icon.
struct Manager {
    keelson::PlugIn plugIn;
    CommandSpec command;
    bool needsConnection;
};

/// In the order of the tree and of the View menu.
std::span<const Manager> managers();

void addConsoleCommands(CommandRouter& router);

} // namespace zek::bridgedeck

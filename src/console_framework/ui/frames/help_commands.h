// The two commands that open the recorders' user manuals.
#pragma once

namespace zek {
class CommandTarget;
}

namespace zek::keelson {

enum HelpCommand : int { HelpTopics = 32874, HelpTopicsOlderModel = 38888 };

void handleHelpCommands(CommandTarget& frame);

} // namespace zek::keelson

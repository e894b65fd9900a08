#include "plugins/event_list/event_commands.h"

#include "platform/ui/commands.h"

namespace zek::annalist {

void addEventCommands(CommandRouter& router)
{
    static constexpr CommandSpec commands[] = {
        {Command::Refresh, "&Refresh", "Refresh Events from IED"},
        {Command::Erase, "&Erase All", "Erase ALL events on IED"},
        {Command::Copy, "&Copy", "Copy Events to Clipboard", "", "Ctrl+C"},
        {Command::Print, "&Print Events...", "Print the events", "print", "Ctrl+P"},
        {Command::PrintDirect, "Print", "Print the events on the default printer", "print"},
        {Command::PrintPreview, "Print Pre&view", "Display the printed pages", "print-preview"},
        {Command::PrintSetup, "P&rint Setup...", "Change the paper and its margins", "print-setup"},
    };
    router.addMissing(commands);
}

} // namespace zek::annalist

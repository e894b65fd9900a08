#include "console_framework/ui/frames/help_commands.h"

#include "console_framework/core/registry_names.h"
#include "platform/core/automation/automation.h"
#include "platform/core/prompts.h"
#include "platform/core/registry/registry.h"
#include "platform/ui/commands.h"

#include <QMenu>

namespace zek::keelson {

namespace {

constexpr char helpServer[] = "ZOZevor";
constexpr int showManualDispid = 1;
constexpr char defaultManual[] = "voran manual2.pdf";
constexpr char olderModelManual[] = "voran manual.pdf";

void showManual(HelpCommand command)
{
    std::unique_ptr<automation::Object> server;
    try {
        server = automation::create(helpServer);
    } catch (const automation::Error&) {
        prompts::warn("Please check whether the ZOZEvor COM object is registered!");
        return;
    }

    const auto configured = RegistryKey::user(registry_names::settingsKey).text(registry_names::helpFile);
    if (!configured) {
        prompts::warn(command == HelpTopics ? "Unable to find name of ZOZEvor file in registry."
                                            : "Unable to find name of Help file in registry.");
    }
    const QString manual = command == HelpTopics ? configured.value_or(defaultManual) : olderModelManual;
    try {
        server->invoke(showManualDispid, {manual});
    } catch (const automation::Error&) {
        // Telling the user why a manual cannot be shown is the help server's job.
    }
}

} // namespace

void handleHelpCommands(CommandTarget& frame)
{
    for (const HelpCommand command : {HelpTopics, HelpTopicsOlderModel})
        frame.handle(command, [command] { showManual(command); });
}

void populateHelpMenu(CommandRouter& router, QMenu* menu)
{
    if (router.action(aboutCommand))
        router.populate(menu, {HelpTopics, HelpTopicsOlderModel, CommandRouter::separator, aboutCommand});
}

} // namespace zek::keelson

#include "console/commands.h"

namespace zek::bridgedeck {

namespace {

using keelson::PlugIn;

constexpr Manager managerTable[] = {
    {PlugIn::RecordMgr,
     {Command::Records, "Records", "Display remote and local recording files", "console-records"},
     false},
    {PlugIn::TrendMgr, {Command::Trends, "Trends", "Display trend files", "console-trends"}, false},
    {PlugIn::CDRMgr,
     {Command::ContinuousRecording, "Continuous Recording",
      "Configure and retrieve Continuous Disturbance Recording data", "console-continuous"},
     true},
    {PlugIn::EventList, {Command::Events, "Events", "Display Events from IED", "console-events"}, true},
    {PlugIn::MeterView, {Command::Metering, "Metering", "Display metered data from  IED", "console-metering"}, true},
    {PlugIn::UtilityMgr, {Command::Utilities, "Utilities", "Access/change IED settings ", "console-utilities"}, true},
    {PlugIn::ConfigMgr,
     {Command::Configuration, "Configuration", "Display/modify IED configuration files", "console-configuration"},
     false},
};

constexpr CommandSpec otherCommands[] = {
    {Command::GetUtilitySettings, "&Get Utility Settings", "Get Utility Settings From IED"},
    {Command::RestoreUtilitySettings, "&Restore Utility Settings", "Restore Utility Settings To IED"},
    {Command::DataLocation, "Data &Location...", "Set data location", "console-folder"},
    {Command::Exit, "E&xit", "Disconnect and quit the application", "console-exit", "Ctrl+Q"},
    {keelson::HelpTopics, "VORAN R&3 User Manual", "Open the user manual of the VORAN R3", "console-manual"},
    {keelson::HelpTopicsOlderModel, "VORAN R&2 User Manual", "Open the user manual of the VORAN R2", "console-manual"},
    {Command::About, "&About Bridgedeck...", "Display program information and version number", "console-about"},
};

} // namespace

std::span<const Manager> managers()
{
    return managerTable;
}

void addConsoleCommands(CommandRouter& router)
{
    router.add(otherCommands);
    for (const Manager& manager : managers())
        router.add({&manager.command, 1});
}

} // namespace zek::bridgedeck

#include "plugins/trend_manager/trend_commands.h"

#include "platform/ui/commands.h"

namespace zek::drifter {

void addTrendCommands(CommandRouter& router)
{
    // Other managers share some of these numbers; their actions serve both.
    static constexpr CommandSpec commands[] = {
        {Command::Transfer, "Ge&t from IED", "Transfer file(s) to local PC", "record-get"},
        {Command::TransferAndDelete, "Get &and Delete from IED", "Transfer file(s) to local PC, delete on IED",
         "record-get-delete"},
        {Command::Graph, "&Graph", "Graph selected items", "record-graph"},
        {Command::Export, "&Export", "Convert data to COMTRADE or other export format", "record-export"},
        {Command::Delete, "Delete", "Delete file(s)", "record-delete", "Del"},
        {Command::TodaysTrends, "Read Today's &Trends", "Automatically update todays data for graph or export"},
        {Command::FetchEvents, "Get Remote &Events", "Automatically get latest events from IED"},
        {Command::Refresh, "Refres&h", "Refresh the file list", "record-refresh", "F5"},
        {Command::PrintEvents, "&Print Events...", "Print Events", "print", "Ctrl+P"},
        {Command::PrintPreview, "Print Pre&view", "Display full pages", "print-preview"},
        {Command::PrintSetup, "P&rint Setup...", "Change the paper and its margins", "print-setup"},
        {Command::Copy, "&Copy", "Copy Events to Clipboard", "", "Ctrl+C"},
        {Command::Properties, "&Properties", "Display file properties"},
        {Command::Segments, "Segments", "Display file segment information"},
        {Command::Data, "&Data", "Display file data"},
    };
    router.addMissing(commands);
}

} // namespace zek::drifter

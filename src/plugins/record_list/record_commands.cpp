#include "plugins/record_list/record_commands.h"

#include "platform/ui/commands.h"

namespace zek::stackroom {

void addRecordCommands(CommandRouter& router)
{
    static constexpr CommandSpec commands[] = {
        {Command::Transfer, "Ge&t from IED", "Transfer file(s) to local PC", "record-get"},
        {Command::TransferAndDelete, "Get &and Delete from IED", "Transfer file(s) to local PC, delete on IED",
         "record-get-delete"},
        {Command::Import, "&Import", "Create recording from data in a different file format"},
        {Command::Graph, "&Graph", "Graph selected items", "record-graph"},
        {Command::SaveAs, "Save &As", "", "record-save"},
        {Command::Export, "&Export...", "Convert data to COMTRADE or other export format", "record-export"},
        {Command::Delete, "Delete", "Delete file(s)", "record-delete", "Del"},
        {Command::Rename, "&Rename", "Rename file", "record-rename", "F2"},
        {Command::SelectRemote, "Select Remote", "Select All Remote Files"},
        {Command::TriggerFault, "Trigger &Fault", "", "record-fault-remote"},
        {Command::TriggerSwing, "Trigger &Swing", "", "record-swing-remote"},
        {Command::TriggerBoth, "Trigger &Both", "", "record-both-remote"},
        {Command::FetchSummaries, "Get Remote Summaries"},
        {Command::FetchEvents, "Get Remote Events"},
        {Command::Refresh, "Refres&h", "Refresh the file list", "record-refresh", "F5"},
    };
    // The trend manager shares some of these numbers.
    router.addMissing(commands);
}

} // namespace zek::stackroom

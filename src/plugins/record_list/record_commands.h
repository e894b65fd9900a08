// The menu commands of the plug-ins that list records.
#pragma once

namespace zek {
class CommandRouter;
}

namespace zek::stackroom {

enum class Command {
    Transfer = 32858,
    TransferAndDelete = 32860,
    Graph = 32861,
    SaveAs = 32862,
    Export = 32863,
    Delete = 32864,
    Rename = 32865,
    TriggerFault = 32866,
    TriggerSwing = 32867,
    TriggerBoth = 32868,
    Refresh = 32869,
    Import = 32870,
    FetchEvents = 32871,
    FetchSummaries = 32872,
    SelectRemote = 32877,
    /// Has a button only.
    Analyze = 2117,
};

/// Gives the window an action for each command, unless it has them already.
void addRecordCommands(CommandRouter& router);

} // namespace zek::stackroom

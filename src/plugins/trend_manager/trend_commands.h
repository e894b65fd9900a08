// The menu commands of the trend manager.
#pragma once

namespace zek {
class CommandRouter;
}

namespace zek::drifter {

enum class Command {
    Transfer = 32858,
    TransferAndDelete = 32860,
    Graph = 32861,
    Export = 32863,
    Delete = 32864,
    Refresh = 32869,
    FetchEvents = 32871,
    TodaysTrends = 32873,
    PrintEvents = 32855,
    PrintPreview = 57609,
    PrintSetup = 57606,
    Copy = 57634,
    // The analysis window's own.
    Segments = 32878,
    Properties = 32879,
    Data = 32880,
};

/// Gives the window an action for each command that it has none for.
void addTrendCommands(CommandRouter& router);

} // namespace zek::drifter

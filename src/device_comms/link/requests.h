// Every request that the console sends a recorder or a cooperative member: its module and command, the reply it waits
// for, and how long.
#pragma once

#include "device_comms/blocks/wire_layouts.h"
#include "device_comms/link/message.h"
#include "platform/core/wait.h"

namespace zek::linkwell {

// One list makes both the named requests and the list of every kind: a request cannot be declared without joining
// it. Each entry: the name, then module, command, reply command, shortest reply, timeout and status text.
#define ZEK_LINKWELL_REQUESTS(X)                                                                                       \
    /* Joining a link. */                                                                                              \
    X(pbLogIn, "SYST", "LGIN", "LGIN", 60, 10s, "")                                                                    \
    /* Settings and state that every service may read. */                                                              \
    X(pbGetUnitID, "CNFG", "GUID", "UID ", 136, 20s, "Getting Settings")                                               \
    X(pbGetIdentification, "CNFG", "GVER", "VER ", 24, 20s, "Getting IED Identification")                              \
    X(pbGetTime, "TIME", "GTIM", "TIM ", 6, 20s, "Getting Time")                                                       \
    X(pbGetRecTrend, "CNFG", "GRTP", "RTP ", 110, 20s, "Getting Settings")                                             \
    X(pbGetRecording, "CNFG", "GPAR", "PAR ", 32, 20s, "Getting Settings")                                             \
    X(pbGetShortRecording, "CNFG", "GPAR", "PAR ", 26, 20s, "Getting Settings")                                        \
    X(pbGetShortTrend, "CNFG", "GTRS", "TRS ", 18, 20s, "Getting Settings")                                            \
    X(pbGetCommSettings, "CNFG", "GSPS", "SPS ", 150, 20s, "Getting Settings")                                         \
    X(pbGetCommSettings3_2, "CNFG", "GSPS", "SPS ", 132, 20s, "Getting Settings")                                      \
    X(pbGetCommSettings1_x, "CNFG", "GSPS", "SPS ", 128, 20s, "Getting Settings")                                      \
    X(pbGetTimeCoord, "TIME", "GTCS", "TCS ", 14, 20s, "Getting Time Settings")                                        \
    X(pbSetTimeCoord, "TIME", "STCS", "RET ", 2, 20s, "Putting Time Settings")                                         \
    X(pbGetNotify, "CNFG", "GNFI", "NFI ", 68, 20s, "Getting Notify Settings")                                         \
    X(pbGetModemNotify, "CNFG", "GNFI", "NFI ", 48, 20s, "Getting Notify Settings")                                    \
    X(pbGetPmuInfo, "CNFG", "GPMV", "PMV ", 8, 20s, "Getting PMU Info")                                                \
    X(pbGetPmuChannels, "CNFG", "GPCD", "PCD ", 2, 20s, "Getting PMU Info")                                            \
    X(pbGetCdrInfo, "CDRD", "GINF", "INFO", 26, 20s, "Getting CDR Info")                                               \
    /* The identity of the settings. */                                                                                \
    X(pbGetSettingsInfo, "CNFG", "GSIN", "GSIN", 162, 20s, "Getting Settings Info")                                    \
    /* Settings files and settings. */                                                                                 \
    X(pbGetActiveFile, "CNFG", "GASF", "ASF ", FileLocation::wireSize, 10s, "Getting Name")                            \
    X(pbGetNewFile, "CNFG", "GNSF", "NSF ", FileLocation::wireSize, 10s, "Getting Name")                               \
    X(pbLoadSettings, "CNFG", "LDST", "RET ", 2, 600s, "Using Settings")                                               \
    X(pbGetPorts, "CNFG", "GSPS", "SPS ", 128, 20s, "Getting Settings")                                                \
    X(pbSetPorts, "CNFG", "SSPS", "RET ", 2, 10s, "Putting Settings")                                                  \
    X(pbSetUnitID, "CNFG", "SUID", "RET ", 2, 20s, "Putting Settings")                                                 \
    X(pbSetNotify, "CNFG", "SNFI", "RET ", 2, 10s, "Putting Settings")                                                 \
    X(pbSetRecTrend, "CNFG", "SRTP", "RRTP", 8, 20s, "Putting Settings")                                               \
    X(pbSetRecording, "CNFG", "SPAR", "RET ", 0, 20s, "Putting Settings")                                              \
    X(pbSetShortTrend, "CNFG", "STRS", "RET ", 4, 20s, "Putting Settings")                                             \
    /* Passwords. */                                                                                                   \
    X(pbGetPasswordFile, "CNFG", "GPWF", "PWF ", FileLocation::wireSize, 10s, "Getting Name")                          \
    /* The clock. */                                                                                                   \
    X(pbSetTime, "TIME", "STIM", "RET ", 2, 20s, "Putting Time")                                                       \
    /* Records. */                                                                                                     \
    X(pbGetFolder, "RCRD", "GPTH", "GPTH", 1, 10s, "")                                                                 \
    X(pbGetIds, "RCRD", "GIDS", "GIDS", 4, 20s, "Getting Names")                                                       \
    X(pbGetSummary, "RCRD", "GSUM", "GSUM", 44, 20s, "Getting Record Info")                                            \
    X(pbGetEvents, "RCRD", "GREV", "GREV", 2, 40s, "Getting Record Events")                                            \
    X(pbErase, "RCRD", "ERSL", "RET ", 2, 10s, "Deleting Records")                                                     \
    X(pbEraseAll, "RCRD", "ERSA", "RET ", 2, 200s, "Deleting Records")                                                 \
    X(pbTriggerShort, "RCRD", "STRT", "DONE", 8, 600s, "")                                                             \
    X(pbTriggerLong, "RCRD", "STRT", "DONE", 8, 3600s, "")                                                             \
    /* Events. */                                                                                                      \
    X(pbCreateEventFile, "EVNT", "CETF", "ETF ", FileLocation::wireSize, 20s, "Getting Events")                        \
    X(pbEraseEvents, "EVNT", "ERAS", "RET ", 0, 20s, "Deleting Events")                                                \
    /* Trends. */                                                                                                      \
    X(pbGetFolders, "TRND", "GTDR", "TDIR", 0, 20s, "Reading trend directory names")                                   \
    X(pbGetFiles, "TRND", "GTFN", "TFLN", 0, 80s, "Reading trend/event file info")                                     \
    X(pbGetDetails, "TRND", "GTFD", "TFLD", 38, 20s, "Reading trend/event file details")                               \
    X(pbCreateTrends, "TRND", "CDFL", "TDFL", 2, 160s, "Reading current trend data")                                   \
    X(pbCreateEvents, "TRND", "CDEV", "TDEV", 2, 160s, "Updating event data")                                          \
    X(pbGetIndices, "TRND", "TGIX", "TIND", 2, 20s, "Reading current trend info")                                      \
    X(pbGetChannelName, "TRND", "TGCN", "TCHN", 42, 20s, "Reading current trend info")                                 \
    X(pbEraseFile, "TRND", "TETF", "RET ", 0, 20s, "Deleting trend files")                                             \
    /* Calibration. */                                                                                                 \
    X(pbGetChannels, "CNFG", "GHCD", "HCD ", 2, 160s, "Getting Names")                                                 \
    X(pbGetCalibration, "CALB", "GCAL", "CAL ", 2, 160s, "Getting Names")                                              \
    X(pbGetReading, "CALB", "UCAL", "UCA ", 8, 40s, "Getting Reading")                                                 \
    X(pbLoadCalibration, "CALB", "SCAL", "RET ", 2, 160s, "Loading Cal")                                               \
    /* Meters. */                                                                                                      \
    X(pbGetDefinition, "CNFG", "GMCD", "MCD ", 68, 40s, "Getting Names")                                               \
    X(pbGetReadings, "METR", "READ", "RED ", 0, 10s, "Getting Readings")                                               \
    X(pbGetGroups, "CNFG", "GMGD", "MGD ", 2, 20s, "Getting Groups")                                                   \
    /* Continuous recording. */                                                                                        \
    X(pbSafeShutdown, "SYST", "ESSM", "RET ", 2, 20s, "Shutdown")                                                      \
    X(pbEraseData, "CDRD", "EDAT", "RET ", 2, 600s, "Erase CDR Data")                                                  \
    X(pbGetData, "CDRD", "GDAT", "DATA", 2, 600s, "Get CDR Data")                                                      \
    ZEK_LINKWELL_UNIT_REQUESTS(X)

// Sent to one unit of a cooperative group directly, not over the shared link (`CTSocketC`): the reply is read for
// the shortest reply's bytes.
#define ZEK_LINKWELL_UNIT_REQUESTS(X)                                                                                  \
    X(pbUnitCoopStatus, "SYST", "GCST", "CST ", 6, 10s, "Getting Cooperative Status")                                  \
    X(pbUnitGetCoopConfig, "CNFG", "GGCP", "GCP ", 64, 10s, "Getting Cooperative Settings")                            \
    X(pbUnitSetCoopConfig, "CNFG", "SGCP", "RET ", 4, 10s, "Putting Cooperative Settings")                             \
    X(pbUnitRoute, "SYST", "MRTT", "RET ", 4, 10s, "Putting Route")                                                    \
    X(pbUnitFolder, "RCRD", "GPTH", "GPTH", 100, 10s, "Getting Name")                                                  \
    X(pbUnitErase, "RCRD", "ERSL", "RET ", 4, 10s, "Deleting Records")

// The one place that may make a request; each is also named at namespace level.
struct RequestList {
#define ZEK_LINKWELL_DECLARE_REQUEST(name, ...) static constexpr sPBReadFromIED name{__VA_ARGS__};
    ZEK_LINKWELL_REQUESTS(ZEK_LINKWELL_DECLARE_REQUEST)
#undef ZEK_LINKWELL_DECLARE_REQUEST
};
#define ZEK_LINKWELL_NAME_REQUEST(name, ...) inline constexpr const sPBReadFromIED& name = RequestList::name;
ZEK_LINKWELL_REQUESTS(ZEK_LINKWELL_NAME_REQUEST)
#undef ZEK_LINKWELL_NAME_REQUEST

/// A command line to Skiffer: its first field, and how long its reply is awaited (none for 0 s). Only the list below
/// makes one.
class sSkifferCommand {
public:
    const char* const word;
    const std::chrono::seconds timeout;
    /// The words of its wait; the connection's own wait for Skiffer to take it is counted in them too.
    const char* const text;

private:
    friend struct SkifferCommandList;
    constexpr sSkifferCommand(const char* word, std::chrono::seconds timeout, const char* text)
        : word(word), timeout(timeout), text(text)
    {
    }
};

// Every command line that the console sends Skiffer. A dial's reply is awaited for as long as the dial runs.
#define ZEK_SKIFFER_COMMANDS(X)                                                                                        \
    X(skConnect, "connect", 10s, "Connecting")                                                                         \
    X(skCheck, "check", 4s, "Checking for Connection")                                                                 \
    X(skSecurity, "security", 2s, "Checking Access")                                                                   \
    X(skSetSecurity, "ssecurity", 0s, "Checking Access")                                                               \
    X(skDisconnect, "disconnect", 5s, "Disconnecting")                                                                 \
    X(skCleanup, "cleanup", 0s, "Disconnecting")                                                                       \
    X(skGoodbye, "goodbye", 0s, "Disconnecting")

struct SkifferCommandList {
#define ZEK_LINKWELL_DECLARE_COMMAND(name, ...) static constexpr sSkifferCommand name{__VA_ARGS__};
    ZEK_SKIFFER_COMMANDS(ZEK_LINKWELL_DECLARE_COMMAND)
#undef ZEK_LINKWELL_DECLARE_COMMAND
};
#define ZEK_LINKWELL_NAME_COMMAND(name, ...) inline constexpr const sSkifferCommand& name = SkifferCommandList::name;
ZEK_SKIFFER_COMMANDS(ZEK_LINKWELL_NAME_COMMAND)
#undef ZEK_LINKWELL_NAME_COMMAND

#define ZEK_LINKWELL_LIST_COMMAND(name, ...) &name,
inline constexpr const sSkifferCommand* skifferCommands[] = {ZEK_SKIFFER_COMMANDS(ZEK_LINKWELL_LIST_COMMAND)};
#undef ZEK_LINKWELL_LIST_COMMAND
#undef ZEK_SKIFFER_COMMANDS

/// All of them, one each: whatever waits on a recorder is tried over this list; the direct ones also over their own.
#define ZEK_LINKWELL_LIST_REQUEST(name, ...) &name,
inline constexpr const sPBReadFromIED* requestKinds[] = {ZEK_LINKWELL_REQUESTS(ZEK_LINKWELL_LIST_REQUEST)};
inline constexpr const sPBReadFromIED* unitRequestKinds[] = {ZEK_LINKWELL_UNIT_REQUESTS(ZEK_LINKWELL_LIST_REQUEST)};
#undef ZEK_LINKWELL_LIST_REQUEST
#undef ZEK_LINKWELL_REQUESTS
#undef ZEK_LINKWELL_UNIT_REQUESTS

} // namespace zek::linkwell

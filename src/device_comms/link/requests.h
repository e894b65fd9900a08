// Every request that the console sends a recorder: its module and command, the reply it waits for, and how long.
#pragma once

#include "device_comms/blocks/wire_layouts.h"
#include "device_comms/link/message.h"
#include "platform/core/wait.h"

namespace zek::linkwell {

// Joining a link.
inline constexpr sPBReadFromIED pbLogIn{"SYST", "LGIN", "LGIN", 60, 10s, ""};

// Settings and state that every service may read.
inline constexpr sPBReadFromIED pbGetUnitID{"CNFG", "GUID", "UID ", 136, 20s, "Getting Settings"};
inline constexpr sPBReadFromIED pbGetIdentification{"CNFG", "GVER", "VER ", 24, 20s, "Getting IED Identification"};
inline constexpr sPBReadFromIED pbGetTime{"TIME", "GTIM", "TIM ", 6, 20s, "Getting Time"};
inline constexpr sPBReadFromIED pbGetRecTrend{"CNFG", "GRTP", "RTP ", 110, 20s, "Getting Settings"};
inline constexpr sPBReadFromIED pbGetRecording{"CNFG", "GPAR", "PAR ", 32, 20s, "Getting Settings"};
inline constexpr sPBReadFromIED pbGetShortRecording{"CNFG", "GPAR", "PAR ", 26, 20s, "Getting Settings"};
inline constexpr sPBReadFromIED pbGetShortTrend{"CNFG", "GTRS", "TRS ", 18, 20s, "Getting Settings"};
inline constexpr sPBReadFromIED pbGetCommSettings{"CNFG", "GSPS", "SPS ", 150, 20s, "Getting Settings"};
inline constexpr sPBReadFromIED pbGetCommSettings3_2{"CNFG", "GSPS", "SPS ", 132, 20s, "Getting Settings"};
inline constexpr sPBReadFromIED pbGetCommSettings1_x{"CNFG", "GSPS", "SPS ", 128, 20s, "Getting Settings"};
inline constexpr sPBReadFromIED pbGetTimeCoord{"TIME", "GTCS", "TCS ", 14, 20s, "Getting Time Settings"};
inline constexpr sPBReadFromIED pbSetTimeCoord{"TIME", "STCS", "RET ", 2, 20s, "Putting Time Settings"};
inline constexpr sPBReadFromIED pbGetNotify{"CNFG", "GNFI", "NFI ", 68, 20s, "Getting Notify Settings"};
inline constexpr sPBReadFromIED pbGetModemNotify{"CNFG", "GNFI", "NFI ", 48, 20s, "Getting Notify Settings"};
inline constexpr sPBReadFromIED pbGetPmuInfo{"CNFG", "GPMV", "PMV ", 8, 20s, "Getting PMU Info"};
inline constexpr sPBReadFromIED pbGetPmuChannels{"CNFG", "GPCD", "PCD ", 2, 20s, "Getting PMU Info"};
inline constexpr sPBReadFromIED pbGetCdrInfo{"CDRD", "GINF", "INFO", 26, 20s, "Getting CDR Info"};

// The identity of the settings.
inline constexpr sPBReadFromIED pbGetSettingsInfo{"CNFG", "GSIN", "GSIN", 162, 20s, "Getting Settings Info"};

// Settings files and settings.
inline constexpr sPBReadFromIED pbGetActiveFile{"CNFG", "GASF", "ASF ", FileLocation::wireSize, 10s, "Getting Name"};
inline constexpr sPBReadFromIED pbGetNewFile{"CNFG", "GNSF", "NSF ", FileLocation::wireSize, 10s, "Getting Name"};
inline constexpr sPBReadFromIED pbLoadSettings{"CNFG", "LDST", "RET ", 2, 600s, "Using Settings"};
inline constexpr sPBReadFromIED pbGetPorts{"CNFG", "GSPS", "SPS ", 128, 20s, "Getting Settings"};
inline constexpr sPBReadFromIED pbSetPorts{"CNFG", "SSPS", "RET ", 2, 10s, "Putting Settings"};
inline constexpr sPBReadFromIED pbSetUnitID{"CNFG", "SUID", "RET ", 2, 20s, "Putting Settings"};
inline constexpr sPBReadFromIED pbSetNotify{"CNFG", "SNFI", "RET ", 2, 10s, "Putting Settings"};
inline constexpr sPBReadFromIED pbSetRecTrend{"CNFG", "SRTP", "RRTP", 8, 20s, "Putting Settings"};
inline constexpr sPBReadFromIED pbSetRecording{"CNFG", "SPAR", "RET ", 0, 20s, "Putting Settings"};
inline constexpr sPBReadFromIED pbSetShortTrend{"CNFG", "STRS", "RET ", 4, 20s, "Putting Settings"};

// Passwords.
inline constexpr sPBReadFromIED pbGetPasswordFile{"CNFG", "GPWF", "PWF ", FileLocation::wireSize, 10s, "Getting Name"};

// The clock.
inline constexpr sPBReadFromIED pbSetTime{"TIME", "STIM", "RET ", 2, 20s, "Putting Time"};

// Records.
inline constexpr sPBReadFromIED pbGetFolder{"RCRD", "GPTH", "GPTH", 1, 10s, ""};
inline constexpr sPBReadFromIED pbGetIds{"RCRD", "GIDS", "GIDS", 4, 20s, "Getting Names"};
inline constexpr sPBReadFromIED pbGetSummary{"RCRD", "GSUM", "GSUM", 44, 20s, "Getting Record Info"};
inline constexpr sPBReadFromIED pbGetEvents{"RCRD", "GREV", "GREV", 2, 40s, "Getting Record Events"};
inline constexpr sPBReadFromIED pbErase{"RCRD", "ERSL", "RET ", 2, 10s, "Deleting Records"};
inline constexpr sPBReadFromIED pbEraseAll{"RCRD", "ERSA", "RET ", 2, 200s, "Deleting Records"};
inline constexpr sPBReadFromIED pbTriggerShort{"RCRD", "STRT", "DONE", 8, 600s, ""};
inline constexpr sPBReadFromIED pbTriggerLong{"RCRD", "STRT", "DONE", 8, 3600s, ""};

// Events.
inline constexpr sPBReadFromIED pbCreateEventFile{"EVNT", "CETF",          "ETF ", FileLocation::wireSize,
                                                  20s,    "Getting Events"};
inline constexpr sPBReadFromIED pbEraseEvents{"EVNT", "ERAS", "RET ", 0, 20s, "Deleting Events"};

// Trends.
inline constexpr sPBReadFromIED pbGetFolders{"TRND", "GTDR", "TDIR", 0, 20s, "Reading trend directory names"};
inline constexpr sPBReadFromIED pbGetFiles{"TRND", "GTFN", "TFLN", 0, 80s, "Reading trend/event file info"};
inline constexpr sPBReadFromIED pbGetDetails{"TRND", "GTFD", "TFLD", 38, 20s, "Reading trend/event file details"};
inline constexpr sPBReadFromIED pbCreateTrends{"TRND", "CDFL", "TDFL", 2, 160s, "Reading current trend data"};
inline constexpr sPBReadFromIED pbCreateEvents{"TRND", "CDEV", "TDEV", 2, 160s, "Updating event data"};
inline constexpr sPBReadFromIED pbGetIndices{"TRND", "TGIX", "TIND", 2, 20s, "Reading current trend info"};
inline constexpr sPBReadFromIED pbGetChannelName{"TRND", "TGCN", "TCHN", 42, 20s, "Reading current trend info"};
inline constexpr sPBReadFromIED pbEraseFile{"TRND", "TETF", "RET ", 0, 20s, "Deleting trend files"};

// Calibration.
inline constexpr sPBReadFromIED pbGetChannels{"CNFG", "GHCD", "HCD ", 2, 160s, "Getting Names"};
inline constexpr sPBReadFromIED pbGetCalibration{"CALB", "GCAL", "CAL ", 2, 160s, "Getting Names"};
inline constexpr sPBReadFromIED pbGetReading{"CALB", "UCAL", "UCA ", 8, 40s, "Getting Reading"};
inline constexpr sPBReadFromIED pbLoadCalibration{"CALB", "SCAL", "RET ", 2, 160s, "Loading Cal"};

// Meters.
inline constexpr sPBReadFromIED pbGetDefinition{"CNFG", "GMCD", "MCD ", 68, 40s, "Getting Names"};
inline constexpr sPBReadFromIED pbGetReadings{"METR", "READ", "RED ", 0, 10s, "Getting Readings"};
inline constexpr sPBReadFromIED pbGetGroups{"CNFG", "GMGD", "MGD ", 2, 20s, "Getting Groups"};

// Continuous recording.
inline constexpr sPBReadFromIED pbSafeShutdown{"SYST", "ESSM", "RET ", 2, 20s, "Shutdown"};
inline constexpr sPBReadFromIED pbEraseData{"CDRD", "EDAT", "RET ", 2, 600s, "Erase CDR Data"};
inline constexpr sPBReadFromIED pbGetData{"CDRD", "GDAT", "DATA", 2, 600s, "Get CDR Data"};

/// All of them, one each: whatever waits on a recorder is tried over this list.
inline constexpr const sPBReadFromIED* requestKinds[] = {
    &pbLogIn,
    &pbGetUnitID,
    &pbGetIdentification,
    &pbGetTime,
    &pbGetRecTrend,
    &pbGetRecording,
    &pbGetShortRecording,
    &pbGetShortTrend,
    &pbGetCommSettings,
    &pbGetCommSettings3_2,
    &pbGetCommSettings1_x,
    &pbGetTimeCoord,
    &pbSetTimeCoord,
    &pbGetNotify,
    &pbGetModemNotify,
    &pbGetPmuInfo,
    &pbGetPmuChannels,
    &pbGetCdrInfo,
    &pbGetSettingsInfo,
    &pbGetActiveFile,
    &pbGetNewFile,
    &pbLoadSettings,
    &pbGetPorts,
    &pbSetPorts,
    &pbSetUnitID,
    &pbSetNotify,
    &pbSetRecTrend,
    &pbSetRecording,
    &pbSetShortTrend,
    &pbGetPasswordFile,
    &pbSetTime,
    &pbGetFolder,
    &pbGetIds,
    &pbGetSummary,
    &pbGetEvents,
    &pbErase,
    &pbEraseAll,
    &pbTriggerShort,
    &pbTriggerLong,
    &pbCreateEventFile,
    &pbEraseEvents,
    &pbGetFolders,
    &pbGetFiles,
    &pbGetDetails,
    &pbCreateTrends,
    &pbCreateEvents,
    &pbGetIndices,
    &pbGetChannelName,
    &pbEraseFile,
    &pbGetChannels,
    &pbGetCalibration,
    &pbGetReading,
    &pbLoadCalibration,
    &pbGetDefinition,
    &pbGetReadings,
    &pbGetGroups,
    &pbSafeShutdown,
    &pbEraseData,
    &pbGetData,
};

} // namespace zek::linkwell

// The settings that a relay has once, whatever the number of its setting groups.
#pragma once

#include <QString>

#include <array>

namespace zek::kdrv {

inline constexpr int GroupCount = 8;
inline constexpr int AnalogInputCount = 18;
inline constexpr int ExternalInputCount = 9;
inline constexpr int OutputContactCount = 14;
inline constexpr int VirtualInputCount = 30;

/// Values of CT_FORMAT: the rated secondary current of the current transformers.
enum CtFormat : short { FiveAmpereCt = 2, OneAmpereCt = 3 };

/// The value of DISTANCE_UNITS for kilometres; every other value means miles.
inline constexpr int Kilometres = 1;

/// [ID]
struct Identification {
    short ctFormat = 0;
    short frequency = 0; ///< Hz
    short ignoreSerialNumber = 0;
    QString loadDate;     ///< seconds since 1970, in decimal
    QString settingsDate; ///< local time of the last save
    QString serialNumber;
    QString settingsName;
    QString settingsVersion;
    QString unitId;
    QString line;
    QString stationName;
    QString stationNumber;
    QString location;
    QString stationEnd;
    QString comments;
};

/// [KDRVSYS], and the two main transformer ratios of [LINE].
struct SystemSettings {
    float baseMva = 0;
    float ctRatio = 0;
    float i2CtRatio = 0;
    float i3CtRatio = 0;
    float i4CtRatio = 0;
    float ptRatio = 0;
    float busPtRatio = 0;
    int targetLatch = 0;
    int distanceUnits = 0;
    int faultLocationDisplay = 0;
    int phaseRotation = 0;
    int auxVoltageInput = 0;
};

/// [RECORD]: lengths in seconds.
struct RecordSettings {
    float transientLength = 0;
    int swingLength = 0;
};

using AnalogNames = std::array<QString, AnalogInputCount>;
using ExternalInputNames = std::array<QString, ExternalInputCount>;
using OutputNames = std::array<QString, OutputContactCount>;
using VirtualInputNames = std::array<QString, VirtualInputCount>;

struct RelaySettings {
    Identification identification;
    OutputNames outputNames;
    AnalogNames analogNames;
    VirtualInputNames virtualInputNames;
    ExternalInputNames externalInputNames;
    SystemSettings system;
    RecordSettings record;
};

} // namespace zek::kdrv

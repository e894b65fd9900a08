// The numbers by which an editor asks a settings document for its data, and the record of its range messages.
#pragma once

#include <QString>

#include <cstdint>

namespace zek::kdrv {

/// A number or an address, as the numbered operations take and give them.
using DataWord = std::intptr_t;

template <typename T>
DataWord toWord(T* address)
{
    return reinterpret_cast<DataWord>(address);
}

template <typename T>
T* fromWord(DataWord word)
{
    return reinterpret_cast<T*>(word);
}

/// The ids of `WMGetData`. Unless said otherwise the result is the address of the block of that name in
/// `RelaySettings`, or in the working group's `CZEKData` or `GroupLimits`.
enum DataId : unsigned {
    IdentificationData = 1,
    AnalogNamesData = 2,
    ExternalInputNamesData = 3,
    OutputNamesData = 4,
    SystemData = 5,
    LineData = 6,
    SchemeData = 7,
    PhaseZonesData = 8,
    GroundZonesData = 9,
    SyncCheckData = 10,
    MainUndervoltageData = 11,
    AuxUndervoltageData = 12,
    MainLowSetData = 13,
    AuxLowSetData = 14,
    LowSetData = 15,
    PhaseOvercurrentData = 16,
    NeutralOvercurrentData = 17,
    NegativeSequenceOvercurrentData = 18,
    MainOvervoltageData = 19,
    AuxOvervoltageData = 20,
    LossOfPotentialData = 21,
    PowerSwingData = 22,
    DeadLineData = 23,
    WeakInfeedData = 24,
    DrvLogicsData = 25, ///< of the group that the argument names; below 0: of the working group
    DrvLogicData = 26,  ///< the equation that the argument names
    RecordData = 27,
    ImpedanceCircleData = 28,
    LoadImpedanceData = 29,
    OutputMatrixData = 30,
    ProgramFolderData = 31,    ///< fills the QString at the argument
    InvalidTitleData = 32,     ///< fills the title of the SValueMsg at the argument
    IntegerRangeTextData = 33, ///< fills its text
    RealRangeTextData = 34,    ///< fills its text
    VersionData = 36,          ///< a number
    FlagData = 37,             ///< a number
    SystemLimitsData = 38,
    LineLimitsData = 39,
    SchemeLimitsData = 40,
    PhaseZoneLimitsData = 41,
    GroundZoneLimitsData = 42,
    SyncCheckLimitsData = 43,
    MainUndervoltageLimitsData = 44,
    AuxUndervoltageLimitsData = 45,
    MainLowSetLimitsData = 46,
    AuxLowSetLimitsData = 47,
    LowSetLimitsData = 48,
    PhaseOvercurrentLimitsData = 49, ///< this and the next two are a `cDocBase::TextRecord` in versions 1 to 5
    NeutralOvercurrentLimitsData = 50,
    NegativeSequenceOvercurrentLimitsData = 51,
    MainOvervoltageLimitsData = 52,
    AuxOvervoltageLimitsData = 53,
    LossOfPotentialLimitsData = 54,
    PowerSwingLimitsData = 55,
    DeadLineLimitsData = 56,
    WeakInfeedLimitsData = 57,
    DrvLogicLimitsData = 58,
    RecordLimitsData = 59,
    ImpedanceCircleLimitsData = 60,
    LoadImpedanceLimitsData = 61,
    FrequencyData = 62,
    FrequencyLimitsData = 63,
    RecloserData = 64,
    RecloserLimitsData = 65,
    BreakerFailureData = 66,
    BreakerFailureLimitsData = 67,
    VirtualInputNamesData = 68,
    DirectionalGroundData = 69,
    DirectionalGroundLimitsData = 70,
    WorkingGroupData = 72, ///< a number
    GroupLogicsData = 73,  ///< of the group that the argument names; below 0: of the working group
    GroupLogicData = 74,   ///< the equation that the argument names
    GroupLogicLimitsData = 75,
    GroupCommentData = 76,
    LineOfGroupData = 77,       ///< of the group that the argument names
    LineLimitsOfGroupData = 78, ///< of the group that the argument names
    AllGroupsData = 79,         ///< the first of the eight
    DrvLogicInputListData = 80, ///< this and the next three are built afresh when the argument is 1
    DrvLogicInputMapData = 81,
    GroupLogicInputListData = 82,
    GroupLogicInputMapData = 83,
    GroupNameData = 89,          ///< of the group that the argument names; below 0: of the working group
    GroupLogicsOfGroupData = 90, ///< of the group that the argument names
    DrvLogicsOfGroupData = 91,   ///< of the group that the argument names
    CallingFromData = 100,       ///< a number
};

/// The questions of `WMIs`.
enum Query : unsigned {
    IsCheckLineValid = 0, ///< of the file whose UTF-8 path, a `const char*`, is the argument
    IsDocumentValid = 1,
    IsFontSizeFlagSet = 2,
    IsFiveAmpereCt = 3,
};

/// The messages of `cDoc7::OnGenegicMsg`.
enum GenericMessage : unsigned {
    CalculateAllLimitsMessage = 0,
    CalculateOvercurrentLimitsMessage = 1, ///< the argument is an `OvercurrentKind`
    CalculatePhaseZoneLimitsMessage = 2,
    CalculateGroundZoneLimitsMessage = 3,
    CalculatePowerSwingLimitsMessage = 5,
    SelectGroupMessage = 71, ///< the argument is the group
    CalculateLineLengthRangeMessage = 84,
    UpdateLineVoltageMessage = 85,
    DrvLogicEnabledMessage = 92,
    DrvLogicDisabledMessage = 93,
    DrvLogicSelectionMessage = 94,
    GroupLogicEnabledMessage = 95,
    GroupLogicDisabledMessage = 96,
    GroupLogicSelectionMessage = 97,
    ReceiverInputSelectionMessage = 98,
};

/// A range, filled in by an editor, and the message about it that the document composes.
struct SValueMsg {
    double minimum = 0;
    double maximum = 0;
    std::uint16_t minimumDecimals = 0;
    std::uint16_t maximumDecimals = 0;
    int integerMinimum = 0;
    int integerMaximum = 0;
    QString text = {};
    QString title = {};
    QString units = {};
};

} // namespace zek::kdrv

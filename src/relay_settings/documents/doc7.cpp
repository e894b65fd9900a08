#include "relay_settings/documents/doc7.h"

#include "platform/core/prompts.h"
#include "relay_settings/model/file_version.h"
#include "relay_settings/rules/setting_ranges.h"

namespace zek::kdrv {

ZEK_DEFINE_CLASS(cDoc7, 0);

cDoc7::cDoc7() : CSettingGroupDocBase(CurrentVersion) {}

DataWord cDoc7::WMGetData(unsigned id, DataWord arg)
{
    const bool refresh = arg == 1;
    switch (id) {
    case DrvLogicInputListData:
    case DrvLogicInputMapData:
        if (refresh)
            RefreshDrvLogicInputList();
        return id == DrvLogicInputListData ? toWord(&drvLogicInputs().list) : toWord(&drvLogicInputs().map);
    case GroupLogicInputListData:
    case GroupLogicInputMapData:
        if (refresh)
            RefreshGroupLogicInputList();
        return id == GroupLogicInputListData ? toWord(&groupLogicInputs().list) : toWord(&groupLogicInputs().map);
    default:
        return CSettingGroupDocBase::WMGetData(id, arg);
    }
}

DataWord cDoc7::OnGenegicMsg(unsigned message, DataWord arg)
{
    const auto number = static_cast<short>(arg);
    switch (message) {
    case CalculateAllLimitsMessage:
        CalculateMinMax();
        return 1;
    case CalculateOvercurrentLimitsMessage:
        Calculate50x51x_MinMax(number);
        return 1;
    case CalculatePhaseZoneLimitsMessage:
    case CalculateGroundZoneLimitsMessage:
        Calculate21N_21P_MinMax();
        return 1;
    case CalculatePowerSwingLimitsMessage:
        Calculate_68_MinMax();
        return 1;
    case SelectGroupMessage:
        selectGroup(number);
        return 1;
    case CalculateLineLengthRangeMessage:
        CalculateLineLengthRange();
        return 1;
    case UpdateLineVoltageMessage:
        UpdateLineToLineVoltage();
        return 1;
    case DrvLogicEnabledMessage:
        return ValidateDrvLogicEnabled(number);
    case DrvLogicDisabledMessage:
        return ValidateDrvLogicDisabled(number);
    case DrvLogicSelectionMessage:
        return ValidateDrvLogicSelection(number);
    case GroupLogicEnabledMessage:
        return ValidateGroupLogicEnabled(number);
    case GroupLogicDisabledMessage:
        return ValidateGroupLogicDisabled(number);
    case GroupLogicSelectionMessage:
        return ValidateGroupLogicSelection(number);
    case ReceiverInputSelectionMessage:
        return ValidateSchemeSelectorReceiverInputSelection(number);
    default:
        return 0;
    }
}

void cDoc7::selectGroup(int group)
{
    const int before = GetCurrentWorkingGroup();
    SetCurrentWorkingGroup(group);
    if (GetCurrentWorkingGroup() != before)
        CreateDrvLogicInputList(group);
}

void cDoc7::CopySettingGroup(int source, int destination)
{
    if (groupAt(source) && groupAt(destination))
        *groupAt(destination) = *groupAt(source);
}

void cDoc7::CalculateMinMax()
{
    GetMinMaxValues();
    CalculateLineLengthRange();
    for (int element = 0; element < OvercurrentCount; ++element)
        Calculate50x51x_MinMax(element);
    for (CZEKData& group : groups()) {
        SettingRanges ranges(group, relay());
        ranges.calculateDependentLimits();
        ranges.calculatePhaseZones();
        ranges.calculateGroundZones();
        ranges.calculatePowerSwing();
    }
    AdjustingValues();
}

void cDoc7::GetMinMaxValues()
{
    for (CZEKData& group : groups())
        group.limits = {};
}

void cDoc7::AdjustingValues()
{
    for (CZEKData& group : groups())
        SettingRanges(group, relay()).adjustValues();
}

void cDoc7::Calculate50x51x_MinMax(int element)
{
    if (element < 0 || element >= OvercurrentCount)
        return;
    for (CZEKData& group : groups()) {
        if (!SettingRanges(group, relay()).calculateOvercurrent(static_cast<OvercurrentKind>(element)))
            prompts::warn("Invalid CurveType (8)");
    }
}

void cDoc7::Calculate21P_MinMax(int group)
{
    if (CZEKData* data = groupAt(group))
        SettingRanges(*data, relay()).calculatePhaseZones();
}

void cDoc7::Calculate21N_MinMax(int group)
{
    if (CZEKData* data = groupAt(group))
        SettingRanges(*data, relay()).calculateGroundZones();
}

void cDoc7::Calculate21N_21P_MinMax()
{
    Calculate21P_MinMax(GetCurrentWorkingGroup());
    Calculate21N_MinMax(GetCurrentWorkingGroup());
}

void cDoc7::Recalculate21x(int group)
{
    if (CZEKData* data = groupAt(group))
        SettingRanges(*data, relay()).recalculateZone4();
}

void cDoc7::Recalculate21x()
{
    for (int group = 0; group < GroupCount; ++group)
        Recalculate21x(group);
}

} // namespace zek::kdrv

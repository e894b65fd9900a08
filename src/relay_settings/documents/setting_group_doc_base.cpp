#include "relay_settings/documents/setting_group_doc_base.h"

#include "relay_settings/model/file_version.h"
#include "relay_settings/rules/setting_ranges.h"

namespace zek::kdrv {
namespace {

template <typename Items>
DataWord itemAt(Items& items, DataWord index)
{
    return index >= 0 && index < std::ssize(items) ? toWord(&items[index]) : 0;
}

DataWord settingsData(unsigned id, CZEKData& group, DataWord arg)
{
    switch (id) {
    case SyncCheckData:
        return toWord(&group.syncCheck);
    case MainUndervoltageData:
        return toWord(&group.undervoltage[MainSide]);
    case AuxUndervoltageData:
        return toWord(&group.undervoltage[AuxSide]);
    case MainLowSetData:
    case LowSetData:
        return toWord(&group.lowSet[MainSide]);
    case AuxLowSetData:
        return toWord(&group.lowSet[AuxSide]);
    case MainOvervoltageData:
        return toWord(&group.overvoltage[MainSide]);
    case AuxOvervoltageData:
        return toWord(&group.overvoltage[AuxSide]);
    case WeakInfeedData:
        return toWord(&group.weakInfeed);
    case DrvLogicData:
        return itemAt(group.drvLogic, arg);
    case LoadImpedanceData:
        return toWord(&group.loadImpedance);
    case OutputMatrixData:
        return toWord(&group.outputMatrix);
    case FrequencyData:
        return toWord(&group.frequency);
    case RecloserData:
        return toWord(&group.recloser);
    case BreakerFailureData:
        return toWord(&group.breakerFailure);
    case DirectionalGroundData:
        return toWord(&group.directionalGround);
    case GroupLogicData:
        return itemAt(group.groupLogic, arg);
    case GroupCommentData:
        return toWord(&group.comment);
    default:
        return 0;
    }
}

DataWord limitsData(unsigned id, GroupLimits& limits)
{
    switch (id) {
    case SyncCheckLimitsData:
        return toWord(&limits.syncCheck);
    case MainUndervoltageLimitsData:
        return toWord(&limits.undervoltage[MainSide]);
    case AuxUndervoltageLimitsData:
        return toWord(&limits.undervoltage[AuxSide]);
    case MainLowSetLimitsData:
    case AuxLowSetLimitsData:
    case LowSetLimitsData:
        return toWord(&limits.lowSet);
    case PhaseOvercurrentLimitsData:
    case NeutralOvercurrentLimitsData:
    case NegativeSequenceOvercurrentLimitsData:
        return toWord(&limits.overcurrent[id - PhaseOvercurrentLimitsData]);
    case MainOvervoltageLimitsData:
        return toWord(&limits.overvoltage[MainSide]);
    case AuxOvervoltageLimitsData:
        return toWord(&limits.overvoltage[AuxSide]);
    case WeakInfeedLimitsData:
        return toWord(&limits.weakInfeed);
    case DrvLogicLimitsData:
        return toWord(&limits.drvLogic);
    case LoadImpedanceLimitsData:
        return toWord(&limits.loadImpedance);
    case FrequencyLimitsData:
        return toWord(&limits.frequency);
    case RecloserLimitsData:
        return toWord(&limits.recloser);
    case BreakerFailureLimitsData:
        return toWord(&limits.breakerFailure);
    case DirectionalGroundLimitsData:
        return toWord(&limits.directionalGround);
    case GroupLogicLimitsData:
        return toWord(&limits.groupLogicDelay);
    default:
        return 0;
    }
}

} // namespace

ZEK_DEFINE_CLASS(CSettingGroupDocBase, 0);

CSettingGroupDocBase::CSettingGroupDocBase(int version) : SettingsDocument(version, GroupCount) {}

std::vector<Section> CSettingGroupDocBase::sections() const
{
    std::vector<Section> sections;
    for (int code = 0; code < SectionCount; ++code)
        sections.push_back(static_cast<Section>(code));
    if (version() < CurrentVersion)
        std::erase(sections, Section::Dev50N67);
    return sections;
}

CZEKData* CSettingGroupDocBase::groupAt(DataWord group)
{
    return group >= 0 && group < GroupCount ? &groups()[group] : nullptr;
}

const CZEKData* CSettingGroupDocBase::workingGroup() const
{
    return m_workingGroup >= 0 ? &groups()[m_workingGroup] : nullptr;
}

void CSettingGroupDocBase::SetCurrentWorkingGroup(int group)
{
    if (group < GroupCount)
        m_workingGroup = group;
}

void CSettingGroupDocBase::SetFlag(short flag)
{
    SettingsDocument::SetFlag(flag);
    if (flag == SelectFirstGroupFlag)
        m_workingGroup = 0;
}

DataWord CSettingGroupDocBase::WMGetData(unsigned id, DataWord arg)
{
    switch (id) {
    case VirtualInputNamesData:
        return toWord(&relay().virtualInputNames);
    case WorkingGroupData:
        return m_workingGroup;
    case AllGroupsData:
        return toWord(groups().data());
    case CallingFromData:
        return m_callingFrom;
    case DrvLogicsData:
    case GroupLogicsData:
    case GroupNameData:
        return namedGroupData(id, arg < 0 ? m_workingGroup : arg);
    case LineOfGroupData:
    case LineLimitsOfGroupData:
    case GroupLogicsOfGroupData:
    case DrvLogicsOfGroupData:
        return namedGroupData(id, arg);
    default:
        break;
    }
    if (CZEKData* group = groupAt(m_workingGroup)) {
        for (DataWord block :
             {commonGroupData(id, *group), settingsData(id, *group, arg), limitsData(id, group->limits)}) {
            if (block)
                return block;
        }
    }
    return SettingsDocument::WMGetData(id, arg);
}

DataWord CSettingGroupDocBase::namedGroupData(unsigned id, DataWord group)
{
    CZEKData* data = groupAt(group);
    if (!data)
        return 0;
    switch (id) {
    case DrvLogicsData:
    case DrvLogicsOfGroupData:
        return toWord(&data->drvLogic);
    case GroupLogicsData:
    case GroupLogicsOfGroupData:
        return toWord(&data->groupLogic);
    case GroupNameData:
        return toWord(&data->name);
    case LineOfGroupData:
        return toWord(&data->line);
    case LineLimitsOfGroupData:
        return toWord(&data->limits.line);
    default:
        return 0;
    }
}

void CSettingGroupDocBase::UpdateLineToLineVoltage()
{
    for (CZEKData& group : groups())
        group.line.voltage = groups().front().line.voltage;
}

void CSettingGroupDocBase::CalculateLineLengthRange()
{
    for (CZEKData& group : groups())
        SettingRanges(group, relay()).calculateLineLength();
}

void CSettingGroupDocBase::Calculate_68_MinMax(int group)
{
    if (CZEKData* data = groupAt(group))
        SettingRanges(*data, relay()).calculatePowerSwing();
}

void CSettingGroupDocBase::CreateDrvLogicInputList(int group)
{
    if (const CZEKData* data = groupAt(group))
        m_drvLogicInputs = drvLogicInputsOf(*data, relay(), version());
}

void CSettingGroupDocBase::CreateGroupLogicInputList(int group)
{
    if (const CZEKData* data = groupAt(group))
        m_groupLogicInputs = groupLogicInputsOf(*data, relay());
}

int CSettingGroupDocBase::ValidateDeviceEnabled(const SMsg& message)
{
    const bool version6 = version() < CurrentVersion;
    CZEKData* group = groupAt(m_workingGroup);
    if (!group)
        return version6;
    switch (message.element) {
    case Element::CommunicationScheme:
        return 0;
    case Element::BreakerFailure:
        if (message.subIndex != AuxSide)
            return version6;
        return groups().front().line.auxCtInputEnabled == 0 && group->breakerFailure[AuxSide].enabled == 1;
    case Element::WeakInfeed:
        if (group->scheme.select == PottScheme)
            return 0;
        group->weakInfeed.enabled = 0;
        return 1;
    default:
        return 1;
    }
}

int CSettingGroupDocBase::ValidateDeviceDisabled(SMsg& message) const
{
    if (message.element == Element::AuxCtInput)
        return checkAuxCtUse(groups(), version());
    const CZEKData* group = workingGroup();
    return group ? checkElementUse(*group, version(), message) : NotInUse;
}

} // namespace zek::kdrv

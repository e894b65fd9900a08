// What the settings documents of file versions 6 and 7, with their eight setting groups, have in common.
#pragma once

#include "relay_settings/documents/settings_document.h"
#include "relay_settings/rules/element_checks.h"
#include "relay_settings/rules/logic_inputs.h"

namespace zek::kdrv {

/// Groups count from 0. An operation that is given a group that does not exist, or that needs a working group while
/// none is selected, does nothing.
class CSettingGroupDocBase : public SettingsDocument {
public:
    static constexpr int NoGroup = -1;
    /// The value of the flag that also selects the first group.
    static constexpr short SelectFirstGroupFlag = 10;

    ZEK_DECLARE_CLASS()

    const CZEKData* workingGroup() const override;
    /// A negative group selects none; one above the last is ignored.
    void SetCurrentWorkingGroup(int group);
    int GetCurrentWorkingGroup() const { return m_workingGroup; }

    void SetFlag(short flag) override;
    void SetCallingFrom(DataWord value) { m_callingFrom = value; }
    DataWord WMGetData(unsigned id, DataWord arg = 0) override;

    /// Writes the document to `path` as a file of a later version. On failure the old file stays.
    virtual bool FileConversion(const QString& path, int targetVersion) = 0;

    /// Gives every group the line voltage of the first.
    void UpdateLineToLineVoltage();
    void CalculateLineLengthRange();
    void Calculate_68_MinMax(int group);
    void Calculate_68_MinMax() { Calculate_68_MinMax(m_workingGroup); }

    /// The input lists are empty until they are built, and do not follow later changes of the settings.
    const LogicInputs& drvLogicInputs() const { return m_drvLogicInputs; }
    const LogicInputs& groupLogicInputs() const { return m_groupLogicInputs; }
    void CreateDrvLogicInputList(int group);
    void CreateGroupLogicInputList(int group);
    void RefreshDrvLogicInputList() { CreateDrvLogicInputList(m_workingGroup); }
    void RefreshGroupLogicInputList() { CreateGroupLogicInputList(m_workingGroup); }

    /// Checks an element of the working group that has been switched on. Weak infeed is switched off again unless the
    /// scheme supports it.
    int ValidateDeviceEnabled(const SMsg& message);
    /// An `ElementUse`, or `AuxCtUse` bits for `Element::AuxCtInput`.
    int ValidateDeviceDisabled(SMsg& message) const;

    /// The relay accepts every selection.
    static bool ValidateDrvLogicEnabled(short) { return true; }
    static bool ValidateDrvLogicDisabled(short) { return true; }
    static bool ValidateDrvLogicSelection(short) { return true; }
    static bool ValidateGroupLogicEnabled(short) { return true; }
    static bool ValidateGroupLogicDisabled(short) { return true; }
    static bool ValidateGroupLogicSelection(short) { return true; }
    static bool ValidateSchemeSelectorReceiverInputSelection(short) { return true; }

protected:
    explicit CSettingGroupDocBase(int version);
    std::vector<Section> sections() const override;
    /// Null for a group that does not exist.
    CZEKData* groupAt(DataWord group);

private:
    DataWord namedGroupData(unsigned id, DataWord group);

    int m_workingGroup = NoGroup;
    DataWord m_callingFrom = 0;
    LogicInputs m_drvLogicInputs;
    LogicInputs m_groupLogicInputs;
};

} // namespace zek::kdrv

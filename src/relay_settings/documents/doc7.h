// The settings document of the current file version, with the operations that an editor needs.
#pragma once

#include "relay_settings/documents/setting_group_doc_base.h"

namespace zek::kdrv {

class cDoc7 : public CSettingGroupDocBase {
public:
    ZEK_DECLARE_CLASS()
    cDoc7();

    DataWord WMGetData(unsigned id, DataWord arg = 0) override;
    /// `message` is a `GenericMessage`; 0 for any other.
    DataWord OnGenegicMsg(unsigned message, DataWord arg = 0);

    void CopySettingGroup(int source, int destination);
    /// There is no later version: does nothing.
    bool FileConversion(const QString&, int) override { return true; }

    /// Calculates all limits and, unlike the earlier versions, moves the settings into them.
    void CalculateMinMax() override;
    void AdjustingValues();
    /// `element` is an `OvercurrentKind`; all groups.
    void Calculate50x51x_MinMax(int element);
    void Calculate21P_MinMax(int group);
    void Calculate21N_MinMax(int group);
    /// Both of the above, for the working group.
    void Calculate21N_21P_MinMax();
    /// Gives zone 4 the forward reach that the communication scheme calls for, in one group or in all.
    void Recalculate21x(int group);
    void Recalculate21x();

protected:
    /// Puts the limits back to their fixed values.
    void GetMinMaxValues();

private:
    void selectGroup(int group);
};

} // namespace zek::kdrv

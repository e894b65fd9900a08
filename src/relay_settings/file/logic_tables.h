// The keys of the logic equations and of the output matrix.
#pragma once

#include "relay_settings/file/setting_table.h"
#include "relay_settings/model/zek_data.h"

#include <QStringList>

namespace zek::kdrv {

inline constexpr char OutputMatrixSection[] = "ACTIONS";

SettingTable drvLogicTable(CZEKData& group);
SettingTable groupLogicTable(CZEKData& group);
SettingTable outputMatrixTable(OutputMatrix& matrix, int version);

/// The key of each row of the output matrix. Versions 6 and 7 have the same rows, some under other names.
QStringList outputMatrixKeys(int version);

} // namespace zek::kdrv

// Which views a record can be shown in.
#pragma once

#include "viewer/shell/app_state.h"

#include <QStringList>

#include <vector>

namespace zek::sarvex {

/// The names that "Add View" offers, in its order. The record may be null.
QStringList offeredViews(const CBrevet* record);

/// The bus relay's first settings version with a differential view.
inline constexpr int oneZoneSettingsVersion = 2;
inline constexpr auto settingsTooOldText = "Differential view is not supported for records with setting version 1";

/// Of a bus relay's record. The model "MX2" protects a single phase.
bool isModelMx2(const CBrevet& record);
bool hasTwoBusZones(const CBrevet& record, int settingsVersion);

struct DifferentialTab {
    QString label;
    DifferentialElement element = DifferentialElement::None;
};

/// Either tabs, or the reason for the user why there are none.
struct DifferentialViews {
    std::vector<DifferentialTab> tabs;
    QString refusal = {};
};

/// A bus relay gets a tab for each differential element that its settings enable.
DifferentialViews differentialViews(const CBrevet& record);

} // namespace zek::sarvex

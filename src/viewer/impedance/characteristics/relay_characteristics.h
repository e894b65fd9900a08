// What the R-X view takes from a line relay's settings: zones, line, load and blinders of one setting group.
#pragma once

#include "relay_settings/zones/zone_characteristic.h"
#include "viewer/impedance/calculators/phasors.h"

#include <QString>

#include <optional>

namespace zek::sarvex {

/// The phase-distance (21P) or the ground-distance (21N) element.
enum class ZoneFamily { Phase, Ground };

struct CharacteristicsRead;

struct RelayCharacteristics {
    static constexpr int groupCount = 8;

    /// `group` counts from 0.
    static CharacteristicsRead read(const QString& path, int group, ZoneFamily family);

    /// Quadrilaterals and the directional line are offered from version 7 on.
    bool hasVersion7Shapes() const;
    /// Primary ohms in a secondary one; nothing unless both ratios are set.
    std::optional<double> primaryScale() const;

    /// As the file states it.
    int version = 0;
    /// In secondary ohms.
    kdrv::ZoneCharacteristic zones;
    /// As the file holds them: primary ohms in versions 1 and 2.
    LineParameters line;
    double ptRatio = 0;
    double ctRatio = 0;
    /// Where each crosses the R axis.
    std::array<double, 4> blinders{};
    /// Version 1 has none.
    std::optional<Phasor> load;
};

/// What reading a settings file for its characteristics gave.
struct CharacteristicsRead {
    /// False when the file states no version that there is a settings document for (or it is missing or empty).
    bool isSettingsFile = false;
    /// Nothing when the document of its version refused the file, after saying why, or the group does not exist.
    std::optional<RelayCharacteristics> characteristics;
};

} // namespace zek::sarvex

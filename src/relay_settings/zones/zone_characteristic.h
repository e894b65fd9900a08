// The outlines of a relay's distance zones in the R-X plane.
#pragma once

#include "relay_settings/model/elements.h"

#include <vector>

namespace zek::kdrv {

class SettingsDocument;

/// The corners of a quadrilateral in drawing order; the fifth repeats the first.
struct SQuad {
    std::array<double, 5> r{};
    std::array<double, 5> x{};

    bool operator==(const SQuad&) const = default;
};

struct PointList {
    std::vector<double> r;
    std::vector<double> x;
};

/// The ohms of the outlines; any other value acts as `SecondaryOhms`.
enum ZoneUnits : int { OhmsAsStored = 0, PrimaryOhms = 1, SecondaryOhms = 2 };

/// What the builders below give, for the document's working group. All is empty while there is none.
struct ZoneCharacteristic {
    static constexpr int QuadCount = 5;

    /// 361 points each, the last equal to the first; empty for a zone that is disabled or has no outline.
    std::array<PointList, ZoneCount> mho;
    /// Zone 1 first. All zero but for the enabled ground zones 1 to 3 of versions 6 and 7.
    std::array<SQuad, QuadCount> quads;
    /// Versions 6 and 7: pairs of points, each the ends of a line. The first is the boundary between forward and
    /// reverse; then come the forward direction and, for ground zones, the reverse one.
    PointList directional;

    /// The line's values as the file holds them, whatever the units.
    double k0Magnitude = 0;
    double k0Angle = 0;
    int k0Override = 0;
    double z0Magnitude = 0;
    double z0Angle = 0;
    double z1Magnitude = 0;
    double z1Angle = 0;
};

/// The phase-distance (21P) zones.
struct cDev21Pv7Dlg : ZoneCharacteristic {
    cDev21Pv7Dlg(const SettingsDocument& document, int version, int units);
};

/// The ground-distance (21N) zones.
struct cDev21Nv7Dlg : ZoneCharacteristic {
    cDev21Nv7Dlg(const SettingsDocument& document, int version, int units);
};

} // namespace zek::kdrv

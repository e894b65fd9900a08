// The settings of a relay's differential element (device 87), as the record's settings text gives them.
#pragma once

#include <QString>

#include <optional>

namespace zek::brevet {
class CBrevet;
}

namespace zek::sarvex {

/// Currents are in per unit of the base current. A key that the text lacks leaves its default.
struct DifferentialSettings {
    bool enabled = false;
    double ioMin = 0.3;
    /// The restraint current at which the second slope begins.
    double irs = 5;
    /// The slopes are in percent.
    double s1 = 20;
    double s2 = 40;
    /// Above this operate current the element trips whatever the restraint.
    double highCurrent = 10;
    double baseMVA = 100;
    double baseKV = 115;
    /// One line for each value, for a tool tip.
    QString summary;

    /// In primary amperes; 0 without a base voltage.
    double baseCurrent() const;
};

/// The transformer relay has one element. The bus relay has the others, depending on its model and version.
enum class RelayElement { TransformerRelay87, Mx2Device87, Device87B, Device87B1, Device87B2, Device87T };

/// Nothing for a record without a settings text.
std::optional<DifferentialSettings> readDifferentialSettings(const brevet::CBrevet& record, RelayElement element);

} // namespace zek::sarvex

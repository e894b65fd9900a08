// The straight line that maps secondary (instrument) values onto primary (power-system) values.
#pragma once

#include <QString>

namespace zek::voran {

struct cScale {
    /// Zeroes the numbers and keeps the units.
    void Initialize();
    bool IsValid() const;
    /// True when anything differed.
    bool CopyFrom(const cScale& other);

    /// Primary units a secondary unit.
    double GetSecToPriScale() const;
    /// The same with both sides in volts or amperes; 1 for other units and for an invalid scale.
    double GetBaseScale() const;
    const QString& GetPriUnit() const { return priUnit; }
    const QString& GetSecUnit() const { return secUnit; }

    // Empty for an invalid scale.
    QString FormatRatio() const;
    QString FormatRatioUnits() const;

    // These convert the number in a text; an invalid scale gives the text back.
    QString UpdateMagDlgItem(const QString& level, bool toPrimary) const;
    QString UpdateROCDlgItem(const QString& rate, bool toPrimary) const;
    QString UpdateMultDlgItem(const QString& factor, bool toPrimary, const cScale& other) const;

    bool operator==(const cScale&) const = default;

    float pri1 = 0;
    float sec1 = 0;
    float pri2 = 0;
    float sec2 = 0;
    float fullScale = 0; ///< In secondary units.
    QString priUnit;
    QString secUnit;
};

/// Primary ohms against secondary ohms.
cScale impedanceScale(const cScale& voltage, const cScale& current);
/// Primary MVA against secondary VA.
cScale powerScale(const cScale& voltage, const cScale& current);

} // namespace zek::voran

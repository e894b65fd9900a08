// The properties dialog of a curve.
#pragma once

#include "toolkit/components/dialogs/y_dialog.h"
#include "toolkit/graph/dialogs/number_fields.h"

namespace zek {

class YCurve;

/// A value outside its range is passed over, and the rest still applies.
class CurveDialog : public YDialog {
public:
    enum Control : int {
        Name = 100,
        Width,
        YMultiplier = 110,
        XMultiplier,
        ChangeColor = 120,
        YOffset = 140,
        XOffset,
        Swatch = 220,
        BelowText = 1005,
        Threshold,
        AboveText,
        FirstRenderStyle = 2000,
    };

    CurveDialog(YCurve& curve, QWidget* parent);

protected:
    void OnOK() override;

private:
    void addNumber(int id, const QString& label, double value);
    bool isColorAutomatic() const;

    YCurve& m_curve;
    NumberFields m_numbers{*this};
};

} // namespace zek

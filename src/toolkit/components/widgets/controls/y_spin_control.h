// A number with buttons that step it up and down by a share of a range.
#pragma once

#include "toolkit/components/widgets/y_panel.h"

namespace zek {

/// Fires "update" when the user changes the value. The limits only size the step; they do not hold the value.
class YSpinControl : public YPanel {
    Y_OBJECT(YSpinControl, YPanel)

public:
    struct Limits {
        double high;
        double low;
    };

    void create() override;

    /// Does not update the display.
    void setValue(double value) { m_value = value; }
    double getValue() const { return m_value; }
    /// One step is scale times range.
    void setScale(double scale) { m_scale = scale; }
    double getScale() const { return m_scale; }

    /// Both are ignored unless the ends are finite and in order. `setLimits` also sets the range.
    void setLimits(double high, double low);
    void setRange(double high, double low);
    Limits getLimits() const { return m_limits; }
    double getRange() const { return m_range; }

    void incrementValue();
    void decrementValue();
    /// Shows the value; with `fire` also fires "update".
    void updateDisplay(bool fire = false);

    /// Shows a fixed number of decimals.
    void enableManualPrecision(bool on) { m_manualPrecision = on; }
    bool isManualPrecision() const { return m_manualPrecision; }
    void setManualPrecision(int decimals) { m_precision = decimals; }
    int getManualPrecision() const { return m_precision; }

    QSize getMinimumSize() const override;
    QSize getPreferredSize() const override;
    QSize getMaximumSize() const override;
    bool canContain(const YComponent& /*component*/) const override { return false; }
    bool onCommand(YEvent& event) override;
    bool properties(QWidget* parent) override;

    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

private:
    double m_value = 0.0;
    Limits m_limits{1.0, -1.0};
    double m_range = 1.0;
    double m_scale = 0.05;
    bool m_manualPrecision = false;
    int m_precision = 3;
};

} // namespace zek

#include "toolkit/components/widgets/controls/y_spin_control.h"

#include "platform/core/text.h"
#include "toolkit/base/values/y_double.h"
#include "toolkit/components/core/y_layout_batch.h"
#include "toolkit/components/dialogs/y_dialog.h"
#include "toolkit/components/layouts/y_border_layout.h"
#include "toolkit/components/widgets/passive_parts.h"
#include "toolkit/components/widgets/widget_support.h"
#include "toolkit/components/widgets/y_button.h"

namespace zek {

namespace {

/// Each version of the archive form added a block.
enum Schema { WithValue = 1, WithScale, WithPrecision };
enum ButtonId { DecrementId = 5001, IncrementId };

constexpr const char* DisplayName = "display";
constexpr int AutomaticPrecision = 3;

QString plainText(double value)
{
    return format("%.3f", value);
}

bool isRange(double high, double low)
{
    return YDouble::isFinite(high) && YDouble::isFinite(low) && high >= low;
}

class SpinDialog : public YDialog {
public:
    SpinDialog(QWidget* parent, YSpinControl& spin) : YDialog({}, parent), m_spin(spin)
    {
        addEdit(ValueId, "Value");
        addEdit(ScaleId, "Scale", "%");
        setItemText(ValueId, valueText());
        setItemText(ScaleId, scaleText());
    }

private:
    enum Control { ValueId = 100, ScaleId };

    QString valueText() const { return plainText(m_spin.getValue()); }
    QString scaleText() const { return plainText(m_spin.getScale() * 100); }

    void OnOK() override
    {
        // The fields show rounded numbers, so one that was left alone must not be read back, nor refused when it
        // shows a value that is no number.
        const bool valueEdited = getItemText(ValueId) != valueText();
        const bool scaleEdited = getItemText(ScaleId) != scaleText();
        if ((valueEdited && refusesNumberText(ValueId)) || (scaleEdited && refusesNumberText(ScaleId)))
            return;
        if (valueEdited)
            m_spin.setValue(leadingDouble(getItemText(ValueId)));
        if (scaleEdited)
            m_spin.setScale(leadingDouble(getItemText(ScaleId)) / 100);
        YDialog::OnOK();
    }

    YSpinControl& m_spin;
};

} // namespace

void YSpinControl::create()
{
    const YLayoutBatch batch;
    const int unit = getUnitSize();
    setSize(getPreferredSize());
    setLayout(std::make_unique<YBorderLayout>(0, 0, 3 * unit / 2, 0));

    YLabel* display = add(std::make_unique<YLabel>(DisplayName), "Center");
    display->setEnabled(false);
    display->setUserBackground(true);
    display->setHorizontalAlignment(YLabel::AlignLeft);
    display->setText(plainText(m_value));

    auto sideBySide = std::make_unique<YBorderLayout>(3 * unit / 4, 0, 3 * unit / 4, 0);
    YPanel* buttons = add(makePassivePanel("subpanel", std::move(sideBySide)), "East");
    buttons->add(makeButton("button1", "+", IncrementId), "West")->setPrintable(false);
    buttons->add(makeButton("button2", "-", DecrementId), "East")->setPrintable(false);
}

void YSpinControl::setLimits(double high, double low)
{
    if (isRange(high, low))
        m_limits = {high, low};
    setRange(high, low);
}

void YSpinControl::setRange(double high, double low)
{
    if (isRange(high, low))
        m_range = high - low;
}

void YSpinControl::incrementValue()
{
    m_value += m_scale * m_range;
    updateDisplay(true);
}

void YSpinControl::decrementValue()
{
    m_value -= m_scale * m_range;
    updateDisplay(true);
}

void YSpinControl::updateDisplay(bool fire)
{
    auto* display = find<YLabel>(DisplayName);
    if (!display)
        return;

    const double shown = YDouble::isFinite(m_value) ? m_value : 0.0;
    display->setText(m_manualPrecision ? YDouble::toLabelFixed(shown, m_precision)
                                       : YDouble::toLabel(shown, AutomaticPrecision));
    display->invalidate();
    if (fire)
        actionEvent("update");
}

QSize YSpinControl::getMinimumSize() const
{
    return gridSize(4, 1);
}

QSize YSpinControl::getPreferredSize() const
{
    return gridSize(6, 1);
}

QSize YSpinControl::getMaximumSize() const
{
    return gridSize(40, 1);
}

bool YSpinControl::onCommand(YEvent& event)
{
    if (event.arg == IncrementId)
        incrementValue();
    else if (event.arg == DecrementId)
        decrementValue();
    else
        return YPanel::onCommand(event);
    return true;
}

bool YSpinControl::properties(QWidget* parent)
{
    const YPointer self(this);
    if (!SpinDialog(parent, *this).DoModal() || !self)
        return false;
    updateDisplay(true);
    return true;
}

void YSpinControl::copy(const YObject& other)
{
    YPanel::copy(other);
    if (const auto* spin = dynamic_cast<const YSpinControl*>(&other)) {
        m_value = spin->m_value;
        m_limits = spin->m_limits;
        m_range = spin->m_range;
        m_scale = spin->m_scale;
        m_manualPrecision = spin->m_manualPrecision;
        m_precision = spin->m_precision;
    }
}

void YSpinControl::Serialize(Archive& archive)
{
    YPanel::Serialize(archive);
    const int schema = archive.ioSchema(WithPrecision);
    if (schema >= WithValue) {
        Limits limits = m_limits;
        double range = m_range;
        archive.io(m_value, limits.high, limits.low, range);
        setLimits(limits.high, limits.low);
        setRange(range, 0.0);
    }
    if (schema >= WithScale)
        archive.io(m_scale);
    if (schema >= WithPrecision) {
        ioFlags(archive, {&m_manualPrecision});
        archive.io(m_precision);
    }
}

} // namespace zek

#include "toolkit/graph/dialogs/curve_dialog.h"

#include "toolkit/components/core/y_container.h"
#include "toolkit/graph/curves/y_curve.h"

namespace zek {
namespace {

constexpr double scaleLimit = 1e9;
constexpr double offsetLimit = 1e6;

} // namespace

CurveDialog::CurveDialog(YCurve& curve, QWidget* parent) : YDialog("Curve Properties", parent), m_curve(curve)
{
    addEdit(Name, "Name");
    setItemText(Name, curve.getText());
    addEdit(Width, "Width", "0-10");
    m_numbers.show(Width, curve.getLineWidth(), "%.0f");
    addColorChooser(Swatch, ChangeColor, "Color");
    setItemColor(Swatch, curve.getLineColor());
    setItemEnabled(ChangeColor, !isColorAutomatic());

    beginSection("Analog Display");
    addNumber(YMultiplier, "Y Multiplier", curve.getScale());
    addNumber(XMultiplier, "X Multiplier", 1.0);
    setItemEnabled(XMultiplier, false);
    addNumber(YOffset, "Y Offset", curve.getYOffset());
    addNumber(XOffset, "X Offset", curve.getXOffset());
    endSection();

    beginSection("Digital Display");
    addNumber(Threshold, "Threshold", curve.getThreshold());
    addEdit(AboveText, "Above");
    setItemText(AboveText, curve.getAboveThresholdString());
    addEdit(BelowText, "Below");
    setItemText(BelowText, curve.getBelowThresholdString());
    endSection();

    beginSection("Render Style");
    addRadioGroup(FirstRenderStyle, {"Line", "Point", "Area", "Line-Point"});
    SetGroupRadioState(FirstRenderStyle, curve.getRenderStyle());
    endSection();
}

void CurveDialog::addNumber(int id, const QString& label, double value)
{
    addEdit(id, label);
    m_numbers.show(id, value, "%6.2f");
}

bool CurveDialog::isColorAutomatic() const
{
    const auto* holder = dynamic_cast<const YCurveHolder*>(m_curve.getParent());
    return holder && holder->isAutoColoring();
}

void CurveDialog::OnOK()
{
    if (m_numbers.refusesTyping())
        return;
    m_curve.setText(getItemText(Name));
    if (const double width = m_numbers.read(Width); width >= 0 && width <= YCurve::maxLineWidth)
        m_curve.setLineWidth(static_cast<int>(width));
    if (const double scale = m_numbers.read(YMultiplier); std::abs(scale) < scaleLimit && scale != m_curve.getScale())
        m_curve.setScale(scale);
    if (const double offset = m_numbers.read(YOffset); std::abs(offset) < offsetLimit)
        m_curve.setYOffset(offset);
    if (const double offset = m_numbers.read(XOffset); std::abs(offset) < offsetLimit)
        m_curve.setXOffset(offset);
    m_curve.setRenderStyle(GetGroupRadioState(FirstRenderStyle));
    if (!isColorAutomatic())
        m_curve.setLineColor(getItemColor(Swatch), true);
    m_curve.setThreshold(m_numbers.read(Threshold));
    m_curve.setBelowThresholdString(getItemText(BelowText));
    m_curve.setAboveThresholdString(getItemText(AboveText));

    m_curve.recordUpdate();
    m_curve.setModified(true);
    YDialog::OnOK();
}

} // namespace zek

#include "viewer/shell/dialogs/vertical_scale.h"

#include "platform/core/text.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace zek::sarvex {

CVertcalScale::CVertcalScale(QWidget* parent, double yMinimum, double yMaximum, double yReference, bool isAutomatic)
    : QDialog(parent), minimum(yMinimum), maximum(yMaximum), referenceLine(yReference), automatic(isAutomatic)
{
    constexpr double limit = 1e16;
    setWindowTitle("Set Vertical Scale (Y-Axis)");

    auto* manualButton = named<QRadioButton>("manual", "Manual");
    auto* autoButton = named<QRadioButton>("auto", "Auto");
    auto* mode = new QGroupBox("Scale Mode");
    auto* modeLayout = new QHBoxLayout(mode);
    modeLayout->addWidget(manualButton);
    modeLayout->addWidget(m_form.bindCheck(autoButton, automatic));

    QLineEdit* maximumEdit = m_form.bindNumber(named<QLineEdit>("maximum"), maximum, -limit, limit);
    QLineEdit* minimumEdit = m_form.bindNumber(named<QLineEdit>("minimum"), minimum, -limit, limit);
    // A graph keeps its old range when given an empty or upside-down one: OK would seem to do nothing.
    m_form.check(minimumEdit, [maximumEdit, minimumEdit] {
        const auto low = parseDouble(minimumEdit->text());
        const auto high = parseDouble(maximumEdit->text());
        return low && high && *low >= *high ? QString("Ymin must be less than Ymax") : QString();
    });

    auto* layout = new QFormLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(10);
    layout->addRow(mode);
    layout->addRow("Ymax", maximumEdit);
    layout->addRow("Ymin", minimumEdit);
    layout->addRow("RefLine ( ZeroLine )", m_form.bindNumber(named<QLineEdit>("referenceLine"), referenceLine));
    layout->addRow(m_form.okCancelButtons(this));

    m_form.fill();
    manualButton->setChecked(!automatic);
    (automatic ? autoButton : manualButton)->setFocus();
    for (QLineEdit* edit : {maximumEdit, minimumEdit}) {
        edit->setMinimumWidth(fontMetrics().horizontalAdvance("-0.000000000000000e+00"));
        edit->setDisabled(automatic);
        connect(autoButton, &QRadioButton::toggled, edit, &QWidget::setDisabled);
    }
}

} // namespace zek::sarvex

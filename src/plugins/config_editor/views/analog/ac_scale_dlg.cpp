#include "plugins/config_editor/views/analog/ac_scale_dlg.h"

#include "plugins/config_editor/views/analog/scale_dialog_parts.h"
#include "plugins/config_editor/views/analog/scale_rules.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zek::cfgedit {

using namespace voran;

namespace {

constexpr int fullScaleDigits = 3;
constexpr int primaryDigits = 5;
constexpr int secondaryDigits = 3;

} // namespace

cACScaleDlg::cACScaleDlg(QWidget* parent, const CAnalogCfg& function, cScale& scale)
    : QDialog(parent), m_function(function), m_scale(scale), m_module(scalingModule(function, acStandInModule))
{
    applyACDefaults(m_scale, function, m_module);
    m_edited = m_scale;
    setWindowTitle("VORAN AC Analog Scaling");
    setObjectName("acScaleDialog");
    buildControls();
    fill();
}

cACScaleDlg::~cACScaleDlg()
{
    for (const auto& field : m_fields)
        field->edit()->disconnect(this);
}

void cACScaleDlg::buildControls()
{
    auto* grid = new QGridLayout;
    const auto field = [this](const QString& name, int digits) {
        m_fields.push_back(std::make_unique<ScaleField>(numberEdit(name), digits));
        return m_fields.back().get();
    };

    m_moduleName = boldLabel("moduleName", m_function.moduleType.GetModuleType());
    m_fullScale = field("fullScale", fullScaleDigits);
    m_primary = field("primary", primaryDigits);
    m_secondary = field("nominalSecondary", secondaryDigits);
    m_primaryUnit = new QComboBox;
    m_primaryUnit->setObjectName("primaryUnit");
    m_fullScaleUnit = new QLabel;
    m_fullScaleUnit->setObjectName("fullScaleUnit");
    m_secondaryUnit = new QLabel;
    m_secondaryUnit->setObjectName("secondaryUnit");
    m_moduleNote = new QLabel("The full scale value for the DC Module is determined\nby scaling resistors attached to "
                              "the module.");

    grid->addWidget(new QLabel("Module:"), 0, 0);
    grid->addWidget(m_moduleName, 0, 1, 1, 2);
    grid->addWidget(new QLabel("Full Scale (Secondary)"), 1, 0);
    grid->addWidget(m_fullScale->edit(), 1, 1);
    grid->addWidget(m_fullScaleUnit, 1, 2);
    grid->addWidget(new QLabel("Equivalent Primary Value"), 2, 0);
    grid->addWidget(m_primary->edit(), 2, 1);
    grid->addWidget(m_primaryUnit, 2, 2);
    grid->addWidget(new QLabel("Nominal Secondary Value"), 3, 0);
    grid->addWidget(m_secondary->edit(), 3, 1);
    grid->addWidget(m_secondaryUnit, 3, 2);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_moduleNote);
    layout->addWidget(buttons);

    connect(m_fullScale->edit(), &QLineEdit::editingFinished, this, &cACScaleDlg::leaveFullScale);
    connect(m_primary->edit(), &QLineEdit::editingFinished, this, &cACScaleDlg::leavePrimary);
    connect(m_secondary->edit(), &QLineEdit::editingFinished, this, &cACScaleDlg::leaveSecondary);
}

void cACScaleDlg::fill()
{
    const bool programmable = m_module.IsProgrammed();
    // A module known only by its text has no units of its own, and the scale keeps its own.
    const bool moduleUnits = !programmable && !m_module.GetUnits().isEmpty();
    const QString secondaryUnit = moduleUnits ? m_module.GetUnits() : m_edited.secUnit;
    m_fullScaleUnit->setText(secondaryUnit);
    m_secondaryUnit->setText(secondaryUnit);
    m_fullScale->show(m_edited.fullScale);
    m_primary->show(m_edited.pri1);
    m_secondary->show(m_edited.sec1);
    m_secondary->edit()->setEnabled(m_edited.fullScale > 0.01f);
    if (!programmable) {
        // The module fixes its full scale, which is then only shown.
        QLineEdit* fullScale = m_fullScale->edit();
        fullScale->setReadOnly(true);
        fullScale->setFrame(false);
        fullScale->setFocusPolicy(Qt::NoFocus);
        QFont bold = fullScale->font();
        bold.setBold(true);
        fullScale->setFont(bold);
        fullScale->setStyleSheet("background: transparent");
        m_moduleNote->hide();
    }
    fillUnitChoices(*m_primaryUnit, m_function, m_edited.priUnit);
}

void cACScaleDlg::leaveFullScale()
{
    m_secondary->edit()->setEnabled(!m_fullScale->isEmpty());
    if (!m_fullScale->isEmpty() && m_fullScale->isTyped()) {
        const ValueRange clamp = acFullScaleClamp(m_secondaryUnit->text());
        m_edited.fullScale = static_cast<float>(clamp.clamp(m_fullScale->value()));
        if (m_secondary->value() >= m_edited.fullScale)
            m_edited.sec1 = m_edited.fullScale;
        m_secondary->show(m_edited.sec1);
    }
    m_fullScale->show(m_edited.fullScale);
}

void cACScaleDlg::leavePrimary()
{
    if (m_primary->isTyped() && acPrimaryRange.contains(m_primary->value()))
        m_edited.pri1 = m_primary->value();
    m_primary->show(m_edited.pri1);
}

void cACScaleDlg::leaveSecondary()
{
    const float value = m_secondary->value();
    if (m_secondary->isTyped() && value > 0 && value <= m_edited.fullScale)
        m_edited.sec1 = value;
    m_secondary->show(m_edited.sec1);
}

bool cACScaleDlg::store()
{
    cScale stored = m_edited;
    stored.secUnit = m_secondaryUnit->text();
    stored.fullScale = m_fullScale->value();
    if (!checkRange(*m_fullScale->edit(), stored.fullScale, acFullScaleCheck(stored.secUnit)))
        return false;
    stored.pri1 = m_primary->value();
    if (!checkRange(*m_primary->edit(), stored.pri1, acPrimaryRange))
        return false;
    if (stored.fullScale > 0.01f) {
        stored.sec1 = m_secondary->value();
        if (!checkRange(*m_secondary->edit(), stored.sec1, ValueRange{0.01, stored.fullScale}))
            return false;
    }
    stored.priUnit = m_primaryUnit->currentText();
    stored.pri2 = -stored.pri1;
    stored.sec2 = -stored.sec1;
    m_edited = stored;
    return true;
}

void cACScaleDlg::accept()
{
    if (!store())
        return;
    m_scale = m_edited;
    QDialog::accept();
}

} // namespace zek::cfgedit

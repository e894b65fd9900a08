#include "plugins/config_editor/views/analog/dc_scale_dlg.h"

#include "plugins/config_editor/views/analog/scale_dialog_parts.h"
#include "plugins/config_editor/views/analog/scale_rules.h"

#include "config_model/voran_cfg.h"
#include "console_framework/ui/controls/label.h"
#include "platform/core/prompts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zek::cfgedit {

using namespace voran;

namespace {

constexpr int digits = 5;
/// Below this full scale the points cannot be edited.
constexpr float smallestFullScale = 0.001f;

QLabel* plusLabel()
{
    auto* label = new keelson::CLabel("+");
    label->SetFontBold(true).SetFontUnderline(true);
    return label;
}

void showAsLabel(QLineEdit& edit)
{
    edit.setReadOnly(true);
    edit.setFrame(false);
    edit.setFocusPolicy(Qt::NoFocus);
    QFont bold = edit.font();
    bold.setBold(true);
    edit.setFont(bold);
    edit.setStyleSheet("background: transparent");
}

} // namespace

cDCScaleDlg::cDCScaleDlg(QWidget* parent, const CAnalogCfg& function, cScale& scale)
    : QDialog(parent), m_function(function), m_scale(scale), m_module(scalingModule(function, dcStandInModule))
{
    applyDCDefaults(m_scale, function, m_module);
    m_edited = m_scale;
    setWindowTitle("VORAN DC Analog Scaling");
    setObjectName("dcScaleDialog");
    buildControls();
    fill();
}

cDCScaleDlg::~cDCScaleDlg()
{
    for (const auto& field : m_fields)
        field->edit()->disconnect(this);
}

void cDCScaleDlg::buildControls()
{
    const auto field = [this](const QString& name) {
        m_fields.push_back(std::make_unique<ScaleField>(numberEdit(name), digits));
        return m_fields.back().get();
    };
    const auto label = [](const QString& name) {
        auto* created = new QLabel;
        created->setObjectName(name);
        return created;
    };

    m_fullScale = field("fullScale");
    m_secondary1 = field("secondary1");
    m_secondary2 = field("secondary2");
    m_primary1 = field("primary1");
    m_primary2 = field("primary2");
    m_secondaryUnit = new QComboBox;
    m_secondaryUnit->setObjectName("secondaryUnitChoice");
    m_secondaryUnit->addItems({"mA", "A", "V", "mV"});
    m_fixedSecondaryUnit = boldLabel("fixedSecondaryUnit");
    m_fixedSecondaryUnit->hide();
    m_unitsCaption = new QLabel("Units");
    m_primaryUnit = new QComboBox;
    m_primaryUnit->setObjectName("primaryUnit");
    m_primaryUnit->setEditable(true);
    m_primaryUnit->setInsertPolicy(QComboBox::NoInsert);
    m_primaryUnit2 = label("primaryUnit2");
    m_fullScaleUnit = label("fullScaleUnit");
    m_pointUnit1 = label("pointUnit1");
    m_pointUnit2 = label("pointUnit2");
    m_moduleNote = new QLabel(
        "The full scale value for the DC \nModule is determined by scaling\nresistors attached to the module.");

    auto* top = new QGridLayout;
    top->addWidget(new QLabel("Module:"), 0, 0);
    top->addWidget(boldLabel("moduleName", m_function.moduleType.GetModuleType()), 0, 1, 1, 5);
    top->addWidget(new QLabel("Full Scale"), 1, 0);
    top->addWidget(plusLabel(), 1, 1, Qt::AlignRight);
    top->addWidget(m_fullScale->edit(), 1, 2);
    top->addWidget(m_fullScaleUnit, 1, 3);
    top->addWidget(m_unitsCaption, 1, 4, Qt::AlignRight);
    top->addWidget(m_secondaryUnit, 1, 5);
    top->addWidget(m_fixedSecondaryUnit, 1, 5);
    top->setColumnStretch(2, 1);

    auto* points = new QGridLayout;
    points->addWidget(new QLabel("Secondary"), 0, 1, 1, 2);
    points->addWidget(new QLabel("Equivalent Primary Value"), 0, 4, 1, 2);
    points->addWidget(new QLabel("Point 1"), 1, 0);
    points->addWidget(m_secondary1->edit(), 1, 1);
    points->addWidget(m_pointUnit1, 1, 2);
    points->addWidget(new QLabel("="), 1, 3);
    points->addWidget(m_primary1->edit(), 1, 4);
    points->addWidget(m_primaryUnit, 1, 5);
    points->addWidget(new QLabel("Point 2"), 2, 0);
    points->addWidget(m_secondary2->edit(), 2, 1);
    points->addWidget(m_pointUnit2, 2, 2);
    points->addWidget(new QLabel("="), 2, 3);
    points->addWidget(m_primary2->edit(), 2, 4);
    points->addWidget(m_primaryUnit2, 2, 5);
    points->setColumnStretch(1, 1);
    points->setColumnStretch(4, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_moduleNote);
    layout->addWidget(new QLabel("VORAN will perform a linear transformation based on the following points.  \nThese "
                                 "points will also be used as default calibration points."));
    layout->addLayout(points);
    layout->addWidget(buttons);

    connect(m_fullScale->edit(), &QLineEdit::editingFinished, this, &cDCScaleDlg::leaveFullScale);
    connect(m_primary1->edit(), &QLineEdit::editingFinished, this,
            [this] { leavePrimary(*m_primary1, m_edited.pri1); });
    connect(m_primary2->edit(), &QLineEdit::editingFinished, this,
            [this] { leavePrimary(*m_primary2, m_edited.pri2); });
    connect(m_secondary1->edit(), &QLineEdit::editingFinished, this,
            [this] { leaveSecondary(*m_secondary1, m_edited.sec1); });
    connect(m_secondary2->edit(), &QLineEdit::editingFinished, this,
            [this] { leaveSecondary(*m_secondary2, m_edited.sec2); });
    connect(m_secondaryUnit, &QComboBox::currentTextChanged, this, &cDCScaleDlg::showSecondaryUnit);
    connect(m_primaryUnit->lineEdit(), &QLineEdit::textEdited, this, &cDCScaleDlg::editPrimaryUnit);
    connect(m_primaryUnit, &QComboBox::textActivated, m_primaryUnit2, &QLabel::setText);
}

void cDCScaleDlg::fill()
{
    m_fullScale->show(m_edited.fullScale);
    m_secondary1->show(m_edited.sec1);
    m_secondary2->show(m_edited.sec2);
    m_primary1->show(m_edited.pri1);
    m_primary2->show(m_edited.pri2);
    if (m_secondaryUnit->findText(m_edited.secUnit) < 0 && !m_edited.secUnit.isEmpty())
        m_secondaryUnit->addItem(m_edited.secUnit);
    m_secondaryUnit->setCurrentText(m_edited.secUnit);
    showSecondaryUnit(m_edited.secUnit);
    enablePoints(m_edited.fullScale > 0.01f);

    if (!m_module.IsProgrammed()) {
        // The module's resistors fix the full scale and the unit.
        m_secondaryUnit->hide();
        m_fixedSecondaryUnit->setText(m_module.GetUnits());
        m_fixedSecondaryUnit->show();
        showSecondaryUnit(m_module.GetUnits());
        m_unitsCaption->hide();
        showAsLabel(*m_fullScale->edit());
        m_moduleNote->hide();
    }

    if (!m_edited.priUnit.isEmpty())
        fillUnitChoices(*m_primaryUnit, m_function, m_edited.priUnit);
    m_primaryUnit->setEditText(m_edited.priUnit);
    m_primaryUnit2->setText(m_edited.priUnit);
}

void cDCScaleDlg::showSecondaryUnit(const QString& unit)
{
    m_fullScaleUnit->setText(unit);
    m_pointUnit1->setText(unit);
    m_pointUnit2->setText(unit);
}

void cDCScaleDlg::editPrimaryUnit(const QString& text)
{
    if (CVoranCfg::IsValidDCUnit(text)) {
        m_primaryUnit2->setText(text);
        return;
    }
    QLineEdit* edit = m_primaryUnit->lineEdit();
    const int caret = edit->cursorPosition();
    if (caret > 0) {
        edit->setText(QString(text).remove(caret - 1, 1));
        edit->setCursorPosition(caret - 1);
    }
    prompts::beep();
}

void cDCScaleDlg::enablePoints(bool enable)
{
    m_secondary1->edit()->setEnabled(enable);
    m_secondary2->edit()->setEnabled(enable);
}

void cDCScaleDlg::leaveFullScale()
{
    if (m_fullScale->isTyped() && m_fullScale->value() > smallestFullScale) {
        m_edited.fullScale = m_fullScale->value();
        const ValueRange points{-m_edited.fullScale, m_edited.fullScale};
        for (auto [field, value] : {std::pair{m_secondary1, &m_edited.sec1}, std::pair{m_secondary2, &m_edited.sec2}}) {
            if (!points.contains(*value)) {
                *value = static_cast<float>(points.clamp(*value));
                field->show(*value);
            }
        }
    }
    enablePoints(m_edited.fullScale > smallestFullScale);
    m_fullScale->show(m_edited.fullScale);
}

void cDCScaleDlg::leavePrimary(ScaleField& field, float& value)
{
    value = field.value();
    field.show(value);
}

void cDCScaleDlg::leaveSecondary(ScaleField& field, float& value)
{
    if (field.isTyped())
        value = static_cast<float>(ValueRange{-m_edited.fullScale, m_edited.fullScale}.clamp(field.value()));
    field.show(value);
}

bool cDCScaleDlg::store()
{
    cScale stored = m_edited;
    stored.secUnit = m_fullScaleUnit->text();
    stored.fullScale = m_fullScale->value();
    if (!checkRange(*m_fullScale->edit(), stored.fullScale, dcFullScaleCheck(stored.secUnit)))
        return false;
    if (stored.fullScale > 0.01f) {
        const ValueRange points{-stored.fullScale, stored.fullScale};
        stored.sec1 = m_secondary1->value();
        if (!checkRange(*m_secondary1->edit(), stored.sec1, points))
            return false;
        stored.sec2 = m_secondary2->value();
        if (!checkRange(*m_secondary2->edit(), stored.sec2, points))
            return false;
        if (!dcPointsApart(stored.sec1, stored.sec2, stored.fullScale)) {
            prompts::show(
                {.text = dcSeparationMessage(stored.fullScale, stored.secUnit), .icon = prompts::Icon::Warning});
            m_secondary2->edit()->setFocus();
            return false;
        }
    }
    stored.priUnit = m_primaryUnit2->text();
    stored.pri1 = m_primary1->value();
    stored.pri2 = m_primary2->value();
    m_edited = stored;
    return true;
}

void cDCScaleDlg::accept()
{
    if (!store())
        return;
    if (const CVoranCfg* configuration = m_function.configuration())
        configuration->AddDCUnit(m_edited.priUnit);
    m_scale = m_edited;
    QDialog::accept();
}

} // namespace zek::cfgedit

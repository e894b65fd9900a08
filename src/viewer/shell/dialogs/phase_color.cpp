#include "viewer/shell/dialogs/phase_color.h"

#include "platform/ui/form.h"
#include "viewer/shell/dialogs/color_picker.h"
#include "viewer/shell/dialogs/dialog_buttons.h"
#include "viewer/shell/hints.h"
#include "viewer/shell/settings.h"

#include <QCheckBox>
#include <QFormLayout>

namespace zek::sarvex {

CPhaseColor::CPhaseColor(Document& document, QWidget* parent)
    : QDialog(parent), m_document(document), m_applyToAll(named<QCheckBox>("applyToAll", "Apply to all the views"))
{
    setWindowTitle("Set Phase Colors");
    m_applyToAll->setChecked(settings().applyColorAll);

    auto* voltages = new QFormLayout;
    auto* currents = new QFormLayout;
    auto* columns = new QHBoxLayout;
    columns->addLayout(voltages);
    columns->addSpacing(12);
    columns->addLayout(currents);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(10);
    layout->addLayout(columns);

    for (const QString name : ViewerSettings::phaseColorNames) {
        const auto phase = PhaseColor(m_pickers.size());
        CColorPickerCB* picker = m_pickers.emplace_back(named<CColorPickerCB>(name));
        picker->selectColor(settings().color(phase));
        (phase < PhaseColor::IA ? voltages : currents)->addRow(name + " :", picker);
    }
    layout->addWidget(m_applyToAll);
    layout->addWidget(dialogButtons(this));
}

void CPhaseColor::accept()
{
    std::ranges::transform(m_pickers, settings().phaseColors.begin(), &CColorPickerCB::selectedColor);
    settings().applyColorAll = m_applyToAll->isChecked();
    m_document.UpdateAllViews(nullptr, ViewHint::PhaseColorsChanged);
    QDialog::accept();
}

} // namespace zek::sarvex

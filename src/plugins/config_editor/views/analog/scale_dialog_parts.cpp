#include "plugins/config_editor/views/analog/scale_dialog_parts.h"

#include "plugins/config_editor/views/analog/scale_rules.h"

#include "config_model/voran_cfg.h"
#include "console_framework/ui/controls/label.h"
#include "platform/core/prompts.h"

#include <QComboBox>
#include <QLineEdit>

namespace zek::cfgedit {

using namespace voran;

QLabel* boldLabel(const QString& objectName, const QString& text)
{
    auto* label = new keelson::CLabel(text);
    label->SetFontBold(true);
    label->setObjectName(objectName);
    return label;
}

QLineEdit* numberEdit(const QString& objectName)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(objectName);
    edit->setAlignment(Qt::AlignRight);
    edit->setMinimumWidth(110);
    return edit;
}

void fillUnitChoices(QComboBox& combo, const CAnalogCfg& function, const QString& current)
{
    const CVoranCfg* configuration = function.configuration();
    const QStringList units = configuration ? configuration->unitChoices(function.GetPhaseFlags()) : QStringList();
    combo.clear();
    combo.addItems(units);
    const int index = units.indexOf(current);
    if (index >= 0 || !combo.isEditable())
        combo.setCurrentIndex(std::max(index, 0));
    else
        combo.setEditText(current);
}

bool checkRange(QLineEdit& edit, double value, const std::optional<ValueRange>& range)
{
    if (!range || range->contains(value))
        return true;
    prompts::warn(QString("Please enter a number between %1 and %2.")
                      .arg(QString::number(range->minimum, 'g', 7), QString::number(range->maximum, 'g', 7)));
    edit.setFocus();
    edit.selectAll();
    return false;
}

} // namespace zek::cfgedit

#include "plugins/trend_manager/analysis/value_fields.h"

#include "console_framework/ui/controls/label.h"

namespace zek::drifter {

QLabel* addValueField(QGridLayout& grid, int row, int column, const QString& caption, const QString& objectName)
{
    auto* label = new QLabel(caption + ':');
    auto* value = new keelson::CLabel;
    value->SetFontBold(true);
    value->setObjectName(objectName);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setBuddy(value);
    grid.addWidget(label, row, column * 2);
    grid.addWidget(value, row, column * 2 + 1);
    return value;
}

} // namespace zek::drifter

#include "plugins/config_editor/close/dialog_parts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace zek::cfgedit::close_parts {

QPushButton* addButton(QBoxLayout* row, QDialog* dialog, const QString& text, const QString& name)
{
    auto* button = new QPushButton(text, dialog);
    button->setObjectName(name);
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

QLabel* wrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}
} // namespace zek::cfgedit::close_parts

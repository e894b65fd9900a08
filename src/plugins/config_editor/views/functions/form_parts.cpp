#include "plugins/config_editor/views/functions/form_parts.h"

#include "plugins/config_editor/views/base/voran_rhs_view.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace zek::cfgedit::form_parts {

QLabel* title(const QString& text, int id)
{
    auto* label = identified(new QLabel(text), id);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* caption(const QString& text)
{
    return new QLabel(text);
}

QLabel* valueLabel(int id, bool bold)
{
    auto* label = identified(new QLabel, id);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QLineEdit* edit(cVoranRHSView& view, int id, int maximumLength)
{
    auto* control = identified(new QLineEdit, id);
    if (maximumLength > 0)
        control->setMaxLength(maximumLength);
    QObject::connect(control, &QLineEdit::textEdited, &view, [&view] { view.OnFieldEdited(); });
    QObject::connect(control, &QLineEdit::editingFinished, &view, [&view, id] { view.OnFieldKillFocus(id); });
    return control;
}

QComboBox* comboBox(cVoranRHSView& view, int id, bool editable)
{
    auto* control = identified(new QComboBox, id);
    control->setEditable(editable);
    control->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    control->setMinimumContentsLength(12);
    QObject::connect(control, &QComboBox::activated, &view, [&view, id] {
        view.OnFieldEdited();
        view.OnFieldSelChange(id);
    });
    if (editable) {
        // Only the user's typing: filling the box must not offer to save.
        QObject::connect(control->lineEdit(), &QLineEdit::textEdited, &view, [&view] { view.OnFieldEdited(); });
        QObject::connect(control->lineEdit(), &QLineEdit::editingFinished, &view,
                         [&view, id] { view.OnFieldKillFocus(id); });
    }
    return control;
}

} // namespace zek::cfgedit::form_parts

#include "plugins/config_editor/views/functions/function_form.h"

#include "plugins/config_editor/views/functions/form_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zek::cfgedit {

namespace parts = form_parts;

namespace {

QWidget* makeControl(cVoranRHSView& view, const FormRow& row)
{
    switch (row.kind) {
    case FormRow::Edit:
        return parts::edit(view, row.id, row.maximumLength);
    case FormRow::List:
        return parts::comboBox(view, row.id, false);
    case FormRow::EditableList:
        return parts::comboBox(view, row.id, true);
    case FormRow::Label:
        return parts::valueLabel(row.id, false);
    case FormRow::BoldLabel:
        return parts::valueLabel(row.id, true);
    case FormRow::Fixed:
        return parts::caption(row.unit);
    case FormRow::Switched: {
        // The box and its stand-in; the view gives the control's number to the one it shows.
        auto* holder = new QWidget;
        holder->setObjectName(QString("slot%1").arg(row.id));
        auto* layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* box = parts::comboBox(view, row.id, true);
        box->setObjectName(QString("box%1").arg(row.id));
        auto* label = parts::valueLabel(0, false);
        label->setObjectName(QString("label%1").arg(row.id));
        layout->addWidget(box);
        layout->addWidget(label);
        return holder;
    }
    case FormRow::Check:
    case FormRow::Heading:
        break;
    }
    auto* check = parts::identified(new QCheckBox(row.caption), row.id);
    QObject::connect(check, &QCheckBox::clicked, &view, [&view, id = row.id] {
        view.OnFieldEdited();
        view.OnFieldKillFocus(id);
    });
    return check;
}

} // namespace

namespace {
constexpr int secondColumnGap = 18;
} // namespace

void buildFunctionForm(cVoranRHSView& view, const QString& title, const std::vector<FormRow>& rows, QWidget* grid,
                       const QString& gridCaption)
{
    auto* layout = new QVBoxLayout(&view);
    layout->addWidget(parts::title(title));
    auto* fields = new QGridLayout;
    int row = 0;
    int column = 0;
    for (const FormRow& entry : rows) {
        if (entry.nextColumn) {
            column += 3;
            row = 0;
        }
        if (entry.kind == FormRow::Heading) {
            fields->addWidget(parts::caption(entry.caption), row++, column, 1, 3);
            continue;
        }
        QWidget* control = makeControl(view, entry);
        if (entry.kind != FormRow::Check) {
            QWidget* caption = parts::caption(entry.caption);
            // The second column of fields keeps clear of the units at the end of the first.
            if (column > 0)
                caption->setContentsMargins(secondColumnGap, 0, 0, 0);
            fields->addWidget(caption, row, column);
        }
        fields->addWidget(control, row, column + 1);
        if (entry.unitId != 0) {
            auto* unit = parts::valueLabel(entry.unitId, false);
            unit->setText(entry.unit);
            fields->addWidget(unit, row, column + 2);
        } else if (!entry.unit.isEmpty() && entry.kind != FormRow::Fixed) {
            fields->addWidget(parts::caption(entry.unit), row, column + 2);
        }
        ++row;
    }
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(4, 1);
    layout->addLayout(fields);
    if (grid) {
        if (!gridCaption.isEmpty())
            layout->addWidget(parts::caption(gridCaption));
        layout->addWidget(parts::identified(grid, parts::gridControl), 1);
    } else {
        layout->addStretch(1);
    }
}

} // namespace zek::cfgedit

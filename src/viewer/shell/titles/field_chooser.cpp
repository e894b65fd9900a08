#include "viewer/shell/titles/field_chooser.h"

#include "platform/ui/form.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zek::sarvex {

FieldChooser::FieldChooser(std::span<const Field> fields, int limit, const QString& note)
    : m_fields(fields), m_limit(limit), m_options(named<QListWidget>("options")),
      m_chosen(named<QListWidget>("chosen")), m_add(named<QPushButton>("add", ">")),
      m_remove(named<QPushButton>("remove", "<"))
{
    for (const Field& field : fields)
        m_options->addItem(field.text);

    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    for (QPushButton* button : {m_add, m_remove}) {
        button->setAutoDefault(false);
        button->setFixedWidth(40);
        arrows->addWidget(button);
    }
    arrows->addStretch();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(new QLabel("Options"), 0, 0);
    layout->addWidget(new QLabel("Selected Item(s)"), 0, 2);
    layout->addWidget(m_options, 1, 0);
    layout->addLayout(arrows, 1, 1);
    layout->addWidget(m_chosen, 1, 2);
    layout->addWidget(new QLabel(note), 2, 0, 1, 3);

    connect(m_add, &QPushButton::clicked, this, &FieldChooser::add);
    connect(m_remove, &QPushButton::clicked, this, &FieldChooser::remove);
    connect(m_options, &QListWidget::itemDoubleClicked, this, &FieldChooser::add);
    connect(m_chosen, &QListWidget::itemDoubleClicked, this, &FieldChooser::remove);
    connect(m_options, &QListWidget::currentRowChanged, this, &FieldChooser::updateButtons);
    connect(m_chosen, &QListWidget::currentRowChanged, this, &FieldChooser::updateButtons);
}

void FieldChooser::setChoice(std::uint32_t bits, const TitleOrder& order)
{
    m_chosen->clear();
    append(0);
    for (const std::uint32_t bit : orderedFields(bits, order))
        append(bit);
    updateButtons();
}

std::uint32_t FieldChooser::bits() const
{
    std::uint32_t all = 0;
    for (int row = 0; row < m_chosen->count(); ++row)
        all |= bitAt(row);
    return all;
}

TitleOrder FieldChooser::order() const
{
    TitleOrder positions;
    for (int row = 0; row < m_chosen->count(); ++row) {
        if (bitAt(row) != 0)
            positions.emplace(bitAt(row), int(positions.size()));
    }
    return positions;
}

void FieldChooser::add()
{
    if (canAdd())
        append(m_fields[m_options->currentRow()].bit);
    updateButtons();
}

void FieldChooser::remove()
{
    if (canRemove())
        delete m_chosen->takeItem(m_chosen->currentRow());
    updateButtons();
}

void FieldChooser::append(std::uint32_t bit)
{
    const auto field = std::ranges::find(m_fields, bit, &Field::bit);
    if (field != m_fields.end())
        (new QListWidgetItem(field->text, m_chosen))->setData(Qt::UserRole, bit);
}

std::uint32_t FieldChooser::bitAt(int row) const
{
    const QListWidgetItem* item = m_chosen->item(row);
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

bool FieldChooser::canAdd() const
{
    const int row = m_options->currentRow();
    return row >= 0 && m_chosen->count() < m_limit && (m_fields[row].bit & ~bits()) != 0;
}

bool FieldChooser::canRemove() const
{
    return bitAt(m_chosen->currentRow()) != 0;
}

void FieldChooser::updateButtons()
{
    m_add->setEnabled(canAdd());
    m_remove->setEnabled(canRemove());
}

} // namespace zek::sarvex

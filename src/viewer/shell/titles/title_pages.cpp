#include "viewer/shell/titles/title_pages.h"

#include "platform/ui/form.h"
#include "viewer/shell/titles/field_chooser.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace zek::sarvex {
namespace {

constexpr int mostViewFields = 5;
constexpr FieldChooser::Field viewFields[] = {
    {"Record name", ViewTitleField::RecordName},
    {"Station name", ViewTitleField::StationName},
    {"Location", ViewTitleField::Location},
    {"Trigger time", ViewTitleField::TriggerTime},
    {"UnitID or relay", ViewTitleField::UnitId},
    {"Product type", ViewTitleField::ProductType},
    {"Serial number", ViewTitleField::SerialNumber},
    {"Trigger event", ViewTitleField::TriggerEvent},
    {"System frequency ", ViewTitleField::SystemFrequency},
    {"Priority", ViewTitleField::Priority},
};

constexpr int mostGraphFields = 4;
constexpr FieldChooser::Field graphFields[] = {
    {"Channel name", 0},
    {"Trigger time", GraphTitleField::TriggerTime},
    {"Station name", GraphTitleField::StationName},
    {"Record name", GraphTitleField::RecordName},
    {"Location", GraphTitleField::Location},
    {"UnitID or relay", GraphTitleField::UnitId},
    {"Sample rate", GraphTitleField::SampleRate},
    {"Equipment ID", GraphTitleField::EquipmentId},
};

} // namespace

CViewTitleOptions::CViewTitleOptions(TitleOptions& options)
    : m_options(options), m_simple(named<QRadioButton>("simple", "Simple")),
      m_special(named<QRadioButton>("special", "Special")), m_text(named<QLineEdit>("titleText")),
      m_fields(
          new FieldChooser(viewFields, mostViewFields, "A maximum of 5 items can be selected from the options list"))
{
    auto* layout = new QGridLayout(this);
    layout->setVerticalSpacing(12);
    layout->addWidget(m_simple, 0, 0);
    layout->addWidget(m_text, 0, 1);
    layout->addWidget(m_special, 1, 0, Qt::AlignTop);
    layout->addWidget(m_fields, 1, 1);

    connect(m_special, &QRadioButton::toggled, this, [this](bool special) {
        m_options.fromFields = special;
        showMode();
    });
}

void CViewTitleOptions::load()
{
    (m_options.fromFields ? m_special : m_simple)->setChecked(true);
    m_fields->setChoice(m_options.viewFields, m_options.viewOrder);
    showMode();
}

void CViewTitleOptions::apply()
{
    m_options.fromFields = m_special->isChecked();
    if (m_options.fromFields) {
        m_options.viewFields = m_fields->bits();
        m_options.viewOrder = m_fields->order();
    } else {
        m_options.text = m_text->text();
    }
}

void CViewTitleOptions::SetTitleText(const QString& text)
{
    m_text->setText(text);
    m_text->setCursorPosition(0);
}

void CViewTitleOptions::showMode()
{
    m_text->setEnabled(!m_special->isChecked());
    m_fields->setEnabled(m_special->isChecked());
}

CGraphTitleOptions::CGraphTitleOptions(TitleOptions& options)
    : m_options(options), m_fields(new FieldChooser(graphFields, mostGraphFields,
                                                    "A maximum of 4 items can be selected from the options list.\n"
                                                    "Note: \"Channel name\" is always selected."))
{
    (new QGridLayout(this))->addWidget(m_fields);
}

void CGraphTitleOptions::load()
{
    m_fields->setChoice(m_options.graphFields, m_options.graphOrder);
}

void CGraphTitleOptions::apply()
{
    m_options.graphFields = m_fields->bits();
    if (m_options.graphFields != 0)
        m_options.graphOrder = m_fields->order();
}

} // namespace zek::sarvex

#include "record_summary/glimmet_dlg.h"

#include "platform/core/text.h"
#include "platform/ui/form.h"
#include "record_summary/summary_printer.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace zek::glimmet {
namespace {

struct FieldPlace {
    const char* name;
    const char* label;
    QString RecordSummary::*value;
    int row;
    int column;
    bool isBold = false;
};

constexpr FieldPlace fieldPlaces[] = {
    {"recordName", "Record Name:", &RecordSummary::recordName, 0, 0},
    {"triggerTime", "Trigger Time:", &RecordSummary::triggerTime, 1, 0, true},
    {"startTime", "Start Time:", &RecordSummary::startTime, 2, 0},
    {"stopTime", "Stop Time:", &RecordSummary::stopTime, 3, 0},
    {"recordType", "Record Type:", &RecordSummary::recordType, 4, 0},
    {"unitId", "Unit ID:", &RecordSummary::unitId, 0, 2, true},
    {"stationName", "Station Name:", &RecordSummary::stationName, 1, 2},
    {"serialNumber", "Serial Number:", &RecordSummary::serialNumber, 2, 2, true},
    {"product", "Product:", &RecordSummary::product, 3, 2},
    {"activeGroup", "Active Group:", &RecordSummary::activeGroup, 4, 2},
    {"codePage", "Code Page:", &RecordSummary::codePage, 5, 0},
};

QLabel* valueLabel(const char* name, bool isBold)
{
    auto* label = named<QLabel>(name);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font = label->font();
    font.setBold(isBold);
    label->setFont(font);
    return label;
}

} // namespace

cGlimmetDlg::cGlimmetDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(summaryTitle);

    auto* print = named<QPushButton>("print", "Print");
    auto* copy = named<QPushButton>("copy", "Copy");
    auto* close = named<QPushButton>("close", "Close");
    connect(print, &QPushButton::clicked, this, [this] { printSummary(m_summary); });
    connect(copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(m_summary.toText()); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(print, QDialogButtonBox::ActionRole);
    buttons->addButton(copy, QDialogButtonBox::ActionRole);
    buttons->addButton(close, QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createSummaryBox());
    layout->addWidget(buttons);
    close->setDefault(true);
    resize(760, 480);
    refresh();
}

QWidget* cGlimmetDlg::createSummaryBox()
{
    auto* box = new QGroupBox(summaryTitle);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(14);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    for (const FieldPlace& place : fieldPlaces) {
        auto* label = new QLabel(place.label);
        QLabel* value = valueLabel(place.name, place.isBold);
        grid->addWidget(label, place.row, place.column);
        grid->addWidget(value, place.row, place.column + 1);
        m_fields.emplace_back(value, place.value);
        if (place.value == &RecordSummary::activeGroup) {
            value->setToolTip("Active Setting Group number [name]");
            m_activeGroupRow = {label, value};
        }
        if (place.value == &RecordSummary::codePage) {
            value->setToolTip("The code page in which the names of the record were read");
            m_codePageRow = {label, value};
        }
    }

    // Remarks on how the record's times were read take a whole row, and only when there is one.
    const auto remarkRow = [&](const char* name, const char* title, QString RecordSummary::*value) {
        auto* label = new QLabel(title);
        auto* remark = valueLabel(name, false);
        remark->setWordWrap(true);
        grid->addWidget(label, grid->rowCount(), 0);
        grid->addWidget(remark, grid->rowCount() - 1, 1, 1, 3);
        m_fields.emplace_back(remark, value);
        return QList<QWidget*>{label, remark};
    };
    m_timeAxisRow = remarkRow("timeAxis", "Time Axis:", &RecordSummary::timeAxis);
    m_datesRow = remarkRow("dates", "Dates:", &RecordSummary::dates);

    m_triggerEvent = valueLabel("triggerEvent", true);
    m_triggerEvent->setWordWrap(true);
    m_events = named<QTreeWidget>("events");
    m_events->setRootIsDecorated(false);
    m_events->setAlternatingRowColors(true);
    m_events->setUniformRowHeights(true);

    const int row = grid->rowCount();
    grid->addWidget(new QLabel("Trigger Event:"), row, 0);
    grid->addWidget(m_triggerEvent, row, 1, 1, 3);
    grid->addWidget(new QLabel("Event List:"), row + 1, 0);
    grid->addWidget(m_events, row + 2, 0, 1, 4);
    return box;
}

bool cGlimmetDlg::load(const QString& path, const QString& displayName)
{
    const auto loaded = RecordSummary::load(path, displayName);
    m_summary = loaded.value_or(RecordSummary{});
    refresh();
    return loaded.has_value();
}

void cGlimmetDlg::refresh()
{
    for (const auto& [label, value] : m_fields)
        label->setText(m_summary.*value);
    for (QWidget* widget : m_activeGroupRow)
        widget->setHidden(m_summary.activeGroup.isEmpty());
    for (QWidget* widget : m_timeAxisRow)
        widget->setHidden(m_summary.timeAxis.isEmpty());
    for (QWidget* widget : m_datesRow)
        widget->setHidden(m_summary.dates.isEmpty());
    for (QWidget* widget : m_codePageRow)
        widget->setHidden(m_summary.codePage.isEmpty());
    m_triggerEvent->setText(m_summary.triggerEvents.value(0));

    m_events->clear();
    m_events->setHeaderLabel(format("Events: %d", m_summary.events.size()));
    for (const QString& line : m_summary.eventLines())
        m_events->addTopLevelItem(new QTreeWidgetItem({line}));
    m_events->resizeColumnToContents(0);
}

} // namespace zek::glimmet

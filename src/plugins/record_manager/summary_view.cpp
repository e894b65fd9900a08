#include "plugins/record_manager/summary_view.h"

#include "console_framework/ui/controls/label.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QPlainTextEdit>

namespace zek::stackroom {

namespace {

struct Field {
    const char* name;
    const char* caption;
    QString sRcdSummary::*text;
};

constexpr Field fields[] = {
    {"recordName", "Record Name:", &sRcdSummary::name},
    {"recordType", "Record Type:", &sRcdSummary::type},
    {"unitId", "Unit ID:", &sRcdSummary::unitId},
    {"triggerTime", "Trigger Time (Local):", &sRcdSummary::triggerTime},
    {"recordVersion", "Record Version:", &sRcdSummary::version},
    {"recordPriority", "Record Priority:", &sRcdSummary::priority},
};

} // namespace

cRcdMgrRHSView::cRcdMgrRHSView() : m_events(new QPlainTextEdit(this))
{
    auto* summary = new QGroupBox("Record Summary", this);
    auto* form = new QFormLayout(summary);
    form->setHorizontalSpacing(16);
    for (const Field& field : fields) {
        auto* value = new keelson::CLabel(summary);
        value->SetFontBold(true).setObjectName(field.name);
        value->setTextFormat(Qt::PlainText);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(field.caption, value);
        m_values.push_back(value);
    }

    m_events->setObjectName("events");
    m_events->setReadOnly(true);
    m_events->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_events->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* events = new QGroupBox("Events", this);
    (new QVBoxLayout(events))->addWidget(m_events);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(events, 1);
}

void cRcdMgrRHSView::showSummary(const sRcdSummary& summary)
{
    for (std::size_t index = 0; index < m_values.size(); ++index)
        m_values[index]->setText(summary.*fields[index].text);
}

void cRcdMgrRHSView::showName(const QString& name, const QString& type)
{
    sRcdSummary summary;
    summary.name = name;
    summary.type = type;
    showSummary(summary);
}

void cRcdMgrRHSView::showEvents(const QStringList& events)
{
    m_events->setPlainText(events.isEmpty() ? "<No events in record>" : events.join('\n'));
    m_events->moveCursor(QTextCursor::End);
    m_events->moveCursor(QTextCursor::StartOfBlock);
}

void cRcdMgrRHSView::EmptyListCtrl()
{
    m_events->clear();
}

} // namespace zek::stackroom

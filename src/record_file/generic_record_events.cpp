// A record's events as lists and as lines of text.
#include "record_file/events/event_handler.h"
#include "record_file/generic_record.h"
#include "record_file/trend/trend_window.h"

#include <QDateTime>
#include <QLocale>



namespace zek::orsel {
namespace {

QString localTimeText(const sEvent& event, QStringView format)
{
    return QLocale::c().toString(QDateTime::fromSecsSinceEpoch(event.Secs), format);
}

QString textOf(const sEvent& event)
{
    EventHandler handler;
    handler.SetEvent(event);
    return handler.GetText();
}

} // namespace

std::optional<std::vector<sEvent>> cGenericRecord::GetEventList()
{
    std::optional<std::vector<sEvent>> events = GetEvents();
    if (events && events->empty())
        events.reset();
    return events;
}

std::optional<std::vector<FlaggedEvent>> cGenericRecord::GetFlaggedEventList()
{
    const std::optional<std::vector<sEvent>> events = GetEvents();
    if (!events)
        return std::nullopt;

    std::vector<FlaggedEvent> flagged;
    flagged.reserve(events->size());
    for (const sEvent& event : *events)
        flagged.push_back({event, event.happenedAt(headerBlock().time)});
    return flagged;
}

std::optional<QStringList> cGenericRecord::GetEventListText()
{
    const std::optional<std::vector<sEvent>> events = GetEvents();
    if (!events)
        return std::nullopt;

    QStringList lines;
    for (const sEvent& event : *events)
        lines.append(localTimeText(event, u"yyyy-MM-dd_HH:mm:ss ") + millisecondsText(event) + "--" + textOf(event));
    lines.sort(Qt::CaseInsensitive);
    for (qsizetype index = 0; index < lines.size(); ++index)
        lines[index].prepend(QString::number(index + 1).rightJustified(2, u'0') + u':');
    return lines;
}

std::optional<QStringList> cGenericRecord::GetTriggerEvent()
{
    const std::optional<std::vector<sEvent>> events = GetEvents();
    if (!events)
        return std::nullopt;

    QStringList lines;
    for (const sEvent& event : *events) {
        if (event.happenedAt(headerBlock().time))
            lines.append(localTimeText(event, u"yyyy-MM-dd HH:mm:ss ") + millisecondsText(event) + " -- " + textOf(event));
    }
    return lines;
}

std::optional<QStringList> cGenericRecord::GetTrendEventList(const OleDate& from, const OleDate& to)
{
    const std::optional<std::vector<sEvent>> events = GetEventList();
    if (!events)
        return std::nullopt;

    const std::optional<LocalMilliseconds> earliest = localMillisecondsOf(from);
    const std::optional<LocalMilliseconds> latest = localMillisecondsOf(to);
    QStringList lines;
    for (const sEvent& event : *events) {
        const std::optional<LocalMilliseconds> time = localMillisecondsOf(OleDate::fromUnixTime(event.Secs));
        if ((earliest && time < earliest) || (latest && time > latest))
            continue;
        lines.append(localTimeText(event, u"yyyy-MM-dd HH:mm:ss") + millisecondsText(event) + " -- " + textOf(event));
    }
    return lines;
}

} // namespace zek::orsel

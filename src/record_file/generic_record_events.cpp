// A record's events as lists and as lines of text.
#include "record_file/events/event_handler.h"
#include "record_file/generic_record.h"

namespace zek::orsel {
namespace {

QString localTimeText(const sEvent& event, const char* pattern)
{
    return formatTime(localTime(event.Secs), pattern);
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
        lines.append(localTimeText(event, "%Y-%m-%d_%H:%M:%S ") + millisecondsText(event) + "--" + textOf(event));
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
            lines.append(localTimeText(event, "%Y-%m-%d %H:%M:%S ") + millisecondsText(event) + " -- " + textOf(event));
    }
    return lines;
}

std::optional<QStringList> cGenericRecord::GetTrendEventList(const OleDate& from, const OleDate& to)
{
    const std::optional<std::vector<sEvent>> events = GetEventList();
    if (!events)
        return std::nullopt;

    QStringList lines;
    for (const sEvent& event : *events) {
        const OleDate time = OleDate::fromLocalSeconds(event.Secs);
        if (time < from || time > to) // Never true of a bound that is not valid.
            continue;
        lines.append(localTimeText(event, "%Y-%m-%d %H:%M:%S") + millisecondsText(event) + " -- " + textOf(event));
    }
    return lines;
}

} // namespace zek::orsel

#include "record_file/events/event_handler.h"

#include "platform/core/date_time.h"
#include "record_file/events/parameter_text.h"

#include <algorithm>

namespace zek::orsel {
namespace {

constexpr QChar TokenMark = u'~';
constexpr qsizetype TokenLength = 3;
/// A text token has this much room, less the length of the field before it.
constexpr qsizetype TextFieldRoom = 49;

struct TextToken {
    QStringView name;
    QString sRcdEvent::*field;
    QChar separator;
};

constexpr TextToken TextTokens[] = {
    {u"UI", &sRcdEvent::IEDName, u'.'},     {u"EL", &sRcdEvent::ElementName, u':'}, {u"TY", &sRcdEvent::Type, u':'},
    {u"DE", &sRcdEvent::Description, u':'}, {u"Dt", &sRcdEvent::Detector, u':'},
};

/// A field that is too long shows as plus signs; a negative width is no limit.
QString fitted(const QString& field, qsizetype width)
{
    return width >= 0 && field.size() > width ? QString(width, u'+') : field;
}

std::optional<QString> textField(const sRcdEvent& event, QStringView name)
{
    if (name == u"st")
        return event.DetectorState;
    for (const TextToken& token : TextTokens) {
        if (name.compare(token.name, Qt::CaseInsensitive) != 0)
            continue;
        const QString& text = event.*token.field;
        return name.front().isUpper() && !text.isEmpty() ? token.separator + text : text;
    }
    return std::nullopt;
}

QString parameterField(const sRcdEvent& event, int index)
{
    if (index < 0 || index >= std::min<int>(event.parameterCount, std::ssize(event.parameters)))
        return {};
    const EventParameter& parameter = event.parameters[static_cast<std::size_t>(index)];
    return fitted(parameterText(parameter, index), parameter.MaxStrSize);
}

/// What the two characters after a mark stand for; nothing when they are no token.
std::optional<QString> fieldOf(const sRcdEvent& event, QStringView name, qsizetype previousLength)
{
    if (name.size() == 2 && name[0] == u'p' && name[1] >= u'0' && name[1] <= u'9')
        return parameterField(event, name[1].digitValue() - 1);
    const std::optional<QString> text = textField(event, name);
    return text ? std::optional(fitted(*text, TextFieldRoom - previousLength)) : std::nullopt;
}

} // namespace

QString EventHandler::GetText(int maximumLength, const std::optional<QString>& message) const
{
    if (!m_event || maximumLength <= 1)
        return {};

    const QStringView source = message ? *message : m_event->LogText;
    const qsizetype limit = maximumLength - 1;
    QString text;
    qsizetype previousLength = 0;
    for (qsizetype position = 0; position < source.size() && text.size() < limit;) {
        if (source[position] != TokenMark) {
            text += source[position++];
        } else if (const auto field = fieldOf(*m_event, source.mid(position + 1, TokenLength - 1), previousLength)) {
            text += *field;
            previousLength = field->size();
            position += TokenLength;
        } else {
            text += source.mid(position + 1, 1);
            position += 2;
        }
    }
    return text.left(limit);
}

QString EventHandler::GetTimeText() const
{
    if (!m_event)
        return {};
    return formatTime(utcTime(m_event->Secs), "%a %b %d %Y, %H:%M:%S ") + millisecondsText(*m_event);
}

std::optional<sRcdTime> EventHandler::time() const
{
    if (!m_event)
        return std::nullopt;
    return sRcdTime{m_event->Secs, m_event->microseconds, m_event->reserved, m_event->irigSync};
}

QString millisecondsText(const sRcdEvent& event)
{
    return u'.' + QString::number(event.microseconds / 1000).rightJustified(3, u'0');
}

} // namespace zek::orsel

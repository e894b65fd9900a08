#include "record_info/comtrade/comtrade_configuration.h"

#include "platform/core/text.h"
#include "record_file/format/units.h"
#include "toolkit/base/y_exception.h"

#include <QDateTime>

namespace zek::brevet {
namespace {

using Revision = ComtradeRevision;

constexpr const char* sideProperty = "ConvertID";
constexpr const char* endOfFileTitle = "Unexpected end of file";
constexpr const char* noCountsMessage = "Unable to read channel count info.";

/// The lines that are not blank, as trimmed fields.
class Lines {
public:
    explicit Lines(const QString& text)
    {
        constexpr QChar endOfFileMark(0x1A);
        for (const QString& line : text.section(endOfFileMark, 0, 0).split('\n')) {
            if (!line.trimmed().isEmpty())
                m_lines.append(line);
        }
    }

    bool atEnd() const { return m_next == m_lines.size(); }

    /// No fields at the end.
    QStringList next()
    {
        QStringList fields = atEnd() ? QStringList() : m_lines[m_next++].split(',');
        for (QString& field : fields)
            field = field.trimmed();
        return fields;
    }

    QStringList nextFilled()
    {
        QStringList fields = next();
        fields.removeAll(QString());
        return fields;
    }

    QString nextText() { return next().join(','); }

    Lines& require(const char* messageAtEnd)
    {
        if (atEnd())
            throw YException(endOfFileTitle, messageAtEnd);
        return *this;
    }

private:
    QStringList m_lines;
    qsizetype m_next = 0;
};

void requireFields(const QStringList& fields, int count, const char* title, const char* message = "Too few fields.")
{
    if (fields.size() < count)
        throw YException(title, message);
}

Revision revisionOf(const QString& year)
{
    constexpr std::pair<const char*, Revision> years[] = {{"", Revision::Of1991},
                                                          {"1996", Revision::Of1996},
                                                          {"1997", Revision::Of1997},
                                                          {"1999", Revision::Of1999},
                                                          {"2000", Revision::Of1999}};
    for (const auto& [text, revision] : years) {
        if (year == text)
            return revision;
    }
    throw YException("Unable to read file", format("Revision '%s' is not supported", year));
}

YRecord::Trace analogChannel(const QStringList& fields, Revision revision)
{
    constexpr const char* title = "Invalid analog channel";
    requireFields(fields, 10, title);
    YRecord::Trace channel{.name = fields[1],
                           .phase = fields[2],
                           .circuit = fields[3],
                           .units = fields[4],
                           .scale = leadingDouble(fields[5]),
                           .offset = leadingDouble(fields[6]),
                           .skew = leadingDouble(fields[7]),
                           .minimum = double(leadingInt(fields[8])),
                           .maximum = double(leadingInt(fields[9]))};
    QString side = "P";
    if (revision == Revision::Of1996) {
        requireFields(fields, 11, title, "Too few fields");
        channel.primary = leadingDouble(fields[10]);
        channel.secondary = leadingDouble(fields[10].section(':', 1));
    } else if (revision > Revision::Of1996) {
        requireFields(fields, 13, title, "Too few fields");
        channel.primary = leadingDouble(fields[10]);
        channel.secondary = leadingDouble(fields[11]);
        side = fields[12];
    }
    channel.properties.addProperty(sideProperty, side);
    return channel;
}

YRecord::Trace digitalChannel(const QStringList& fields, Revision revision)
{
    requireFields(fields, revision == Revision::Of1991 ? 3 : 5, "Invalid digital channel");
    if (revision == Revision::Of1991)
        return {.digital = true, .name = fields[1], .normalState = leadingInt(fields[2])};
    return {.digital = true,
            .name = fields[1],
            .phase = fields[2],
            .circuit = fields[3],
            .normalState = leadingInt(fields[4])};
}

void readChannels(Lines& lines, ComtradeConfiguration& configuration)
{
    const QStringList counts = lines.require(noCountsMessage).nextFilled();
    const int analog = leadingInt(counts.value(1));
    const int digital = leadingInt(counts.value(2));
    if (counts.size() < 2 || analog < 0 || digital < 0 || leadingInt(counts[0]) != std::int64_t(analog) + digital)
        throw YException(endOfFileTitle, noCountsMessage);

    auto& channels = configuration.channels;
    const Revision revision = configuration.revision;
    for (int i = 0; i < analog; ++i)
        channels.push_back(analogChannel(lines.require("Unable to read analog channel info.").next(), revision));
    for (int i = 0; i < digital; ++i)
        channels.push_back(digitalChannel(lines.require("Unable to read digital channel info.").next(), revision));
    configuration.digitalCount = digital;
}

std::vector<YRecord::SampleInfo> readRates(Lines& lines)
{
    // A record that is timed by its stamps alone has no rate, but still one line for its last sample.
    const int count = std::max(1, leadingInt(lines.nextText()));
    std::vector<YRecord::SampleInfo> rates;
    for (int i = 0; i < count && !lines.atEnd(); ++i) {
        const QStringList fields = lines.nextFilled();
        requireFields(fields, 2, "Invalid sample information");
        rates.push_back({leadingDouble(fields[0]), leadingInt(fields[1])});
    }
    return rates;
}

} // namespace

ComtradeConfiguration ComtradeConfiguration::parse(const QString& text)
{
    Lines lines(text);
    const QStringList identity = lines.require("Unable to read station name, id.").next();
    ComtradeConfiguration configuration{identity[0], identity.value(1), identity.value(2),
                                        revisionOf(identity.value(2))};
    readChannels(lines, configuration);
    configuration.frequency = lines.nextText();
    configuration.rates = readRates(lines);
    configuration.firstSampleStamp = lines.nextText();
    configuration.triggerStamp = lines.nextText();
    configuration.fileType = lines.nextText();
    if (configuration.revision != Revision::Of1991 && !lines.atEnd()) {
        configuration.timeMultiplier = leadingDouble(lines.nextText());
        if (configuration.timeMultiplier < 1)
            throw YException("Invalid time multiplier", "Must be greater than 1");
    }
    return configuration;
}

bool ComtradeConfiguration::isBinary() const
{
    return equalsIgnoreCase(fileType, u"BINARY");
}

double transformerRatio(const YRecord::Trace& channel)
{
    return (channel.primary > 0 ? channel.primary : 1) / (channel.secondary > 0 ? channel.secondary : 1);
}

double toSecondaryFactor(const YRecord::Trace& channel)
{
    const bool holdsPrimaryValues = equalsIgnoreCase(channel.properties.getProperty(sideProperty), u"P");
    return orsel::GetAlternateUnit(channel.units).factor / (holdsPrimaryValues ? transformerRatio(channel) : 1);
}

std::optional<ComtradeStamp> parseStamp(const QString& text, ComtradeRevision revision)
{
    const QStringList date = text.section(',', 0, 0).split('/');
    const QStringList time = text.section(',', 1, 1).split(':');
    if (date.size() < 3 || time.size() < 3)
        return std::nullopt;

    int year = leadingInt(date[2]);
    if (revision == Revision::Of1991 && year < 100)
        year += year > 70 ? 1900 : 2000;
    const bool dayFirst = revision == Revision::Of1999;
    const QDate day(year, leadingInt(date[dayFirst ? 1 : 0]), leadingInt(date[dayFirst ? 0 : 1]));
    const QTime clock(leadingInt(time[0]), leadingInt(time[1]), leadingInt(time[2]));
    if (!day.isValid() || !clock.isValid() || year > 9999)
        return std::nullopt;
    return ComtradeStamp{QDateTime(day, clock, Qt::UTC).toSecsSinceEpoch(),
                         leadingDouble(QString("0." + time[2].section('.', 1)))};
}

} // namespace zek::brevet

#include "record_info/comtrade/comtrade_configuration.h"

#include "platform/core/text.h"
#include "record_file/format/units.h"
#include "toolkit/base/y_exception.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zek::brevet {
namespace {

using Revision = ComtradeRevision;

constexpr const char* sideProperty = "ConvertID";
constexpr const char* endOfFileTitle = "Unexpected end of file";
constexpr const char* noCountsMessage = "Unable to read channel count info.";

/// The lines up to the last that is not blank, as trimmed fields, each with its number in the file. A blank line is
/// passed over until `countBlankLines`.
class Lines {
public:
    explicit Lines(const QString& text)
    {
        constexpr QChar endOfFileMark(0x1A);
        int number = 0;
        for (const QString& line : text.section(endOfFileMark, 0, 0).split('\n'))
            m_lines.append({line, ++number, line.trimmed().isEmpty()});
        while (!m_lines.isEmpty() && m_lines.back().isBlank)
            m_lines.removeLast();
    }

    /// From here on each line holds a field of its own, which may be empty: a blank one stands for that field, and
    /// taking the next line's text for it would read the wrong field.
    void countBlankLines() { m_isBlankCounted = true; }
    /// Before the configuration's last line, where a blank line leaves no later field in the wrong place, and would
    /// otherwise leave the line after it unread without a word.
    void passBlankLines() { m_isBlankCounted = false; }

    bool atEnd()
    {
        while (!m_isBlankCounted && m_next < m_lines.size() && m_lines[m_next].isBlank)
            ++m_next;
        return m_next == m_lines.size();
    }
    /// The number of the line that `next` gave last.
    int lineNumber() const { return m_next > 0 ? m_lines[m_next - 1].number : 0; }

    /// No fields at the end.
    QStringList next()
    {
        QStringList fields = atEnd() ? QStringList() : m_lines[m_next++].text.split(',');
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

    /// A line that holds one number or word: a comma after it leaves it whole.
    QString nextNumber() { return nextFilled().join(','); }

    Lines& require(const QString& messageAtEnd)
    {
        if (atEnd())
            throw YException(endOfFileTitle, messageAtEnd);
        return *this;
    }

private:
    struct Line {
        QString text;
        int number;
        bool isBlank;
    };
    QList<Line> m_lines;
    qsizetype m_next = 0;
    bool m_isBlankCounted = false;
};

/// Whether an empty field may stand for its default: only where that cannot change a value that is drawn.
enum class Blank { Refused, Allowed };

/// The numbers of one line, each of which must be whole a number: a field that is text is a damaged file, and reading
/// its leading digits would show a wrong value without a word.
class Numbers {
public:
    Numbers(const char* title, int line) : m_title(title), m_line(line) {}

    double real(const QString& field, const char* name, Blank blank = Blank::Refused) const
    {
        if (field.isEmpty() && blank == Blank::Allowed)
            return 0;
        if (const auto value = parseDouble(field))
            return *value;
        throw refusal(field, name);
    }

    int whole(const QString& field, const char* name, Blank blank = Blank::Refused) const
    {
        if (field.isEmpty() && blank == Blank::Allowed)
            return 0;
        return wholeOr(field, field, name);
    }

    /// A count, with the letter that names its kind after it where there is one, as in "8A".
    int count(const QString& field, QChar letter, const char* name) const
    {
        QString digits = field;
        if (!letter.isNull() && digits.endsWith(letter, Qt::CaseInsensitive))
            digits.chop(1);
        const int value = wholeOr(digits, field, name);
        if (value < 0)
            throw refusal(field, name, "is below 0");
        return value;
    }

private:
    int wholeOr(const QString& digits, const QString& field, const char* name) const
    {
        const auto value = parseDouble(digits);
        if (!value || *value != std::trunc(*value))
            throw refusal(field, name);
        if (std::abs(*value) > std::numeric_limits<int>::max())
            throw refusal(field, name, "is too large");
        return int(*value);
    }

    YException refusal(const QString& field, const char* name, const char* reason = "is not a number") const
    {
        return YException(m_title, format("Line %d: %s '%s' %s", m_line, name, field, reason));
    }

    const char* m_title;
    int m_line;
};

void requireFields(const QStringList& fields, int count, const char* title, int line)
{
    if (fields.size() < count)
        throw YException(title, format("Line %d: %d fields where %d are needed", line, fields.size(), count));
}

/// Where a channel's line sits among the lines that the channel-count line promises.
struct ChannelPlace {
    int line;
    /// From 1 among the channels of its kind.
    int number;
    const ComtradeConfiguration& configuration;
    int countsLine;
    int analogCount;
    int statusCount;
};

/// A channel line holds exactly the fields of its kind in its revision, but for one empty field after the last: a
/// field too many comes of a decimal comma or a shifted line, and reading it by position would draw a wrong value.
QStringList channelFields(QStringList fields, int least, int most, const char* title, const char* kind,
                          const ChannelPlace& place)
{
    if (fields.size() == most + 1 && fields.back().isEmpty())
        fields.removeLast();
    if (fields.size() >= least && fields.size() <= most)
        return fields;
    const QString year = place.configuration.revisionText.isEmpty() ? "1991" : place.configuration.revisionText;
    throw YException(title,
                     format("Line %d: %s channel %d has %d field%s where a %s configuration gives it %s; line %d "
                            "counts %d analog and %d status channels",
                            place.line, kind, place.number, fields.size(), fields.size() == 1 ? "" : "s", year,
                            least == most ? QString::number(most) : format("%d or %d", least, most), place.countsLine,
                            place.analogCount, place.statusCount));
}

Revision revisionOf(const QString& year)
{
    constexpr std::pair<const char*, Revision> years[] = {{"", Revision::Of1991},     {"1991", Revision::Of1991},
                                                          {"1996", Revision::Of1996}, {"1997", Revision::Of1997},
                                                          {"1999", Revision::Of1999}, {"2000", Revision::Of1999}};
    for (const auto& [text, revision] : years) {
        if (year == text)
            return revision;
    }
    throw YException("Unable to read file", format("Line 1: revision '%s' is not supported; the revisions read are "
                                                   "1999 (or 2000), 1997, 1996 and 1991, which may also name none",
                                                   year));
}

int analogFieldCount(Revision revision)
{
    return revision == Revision::Of1991 ? 10 : revision == Revision::Of1996 ? 11 : 13;
}

YRecord::Trace analogChannel(const QStringList& line, const ChannelPlace& place)
{
    constexpr const char* title = "Invalid analog channel";
    const Revision revision = place.configuration.revision;
    const int fieldCount = analogFieldCount(revision);
    const QStringList fields = channelFields(line, fieldCount, fieldCount, title, "analog", place);
    const Numbers numbers(title, place.line);
    numbers.whole(fields[0], "the channel's number", Blank::Allowed);
    YRecord::Trace channel{.name = fields[1],
                           .phase = fields[2],
                           .circuit = fields[3],
                           .units = fields[4],
                           .scale = numbers.real(fields[5], "the channel's factor"),
                           .offset = numbers.real(fields[6], "the channel's offset"),
                           .skew = numbers.real(fields[7], "the channel's skew", Blank::Allowed),
                           .minimum = std::trunc(numbers.real(fields[8], "the channel's minimum", Blank::Allowed)),
                           .maximum = std::trunc(numbers.real(fields[9], "the channel's maximum", Blank::Allowed))};
    // An empty factor is the default of 1; one that is 0 or below would scale every primary figure wrongly.
    const auto factor = [&](const QString& field, const char* name) {
        if (field.isEmpty())
            return 1.0;
        const double value = numbers.real(field, name);
        if (!(value > 0)) {
            throw YException(title, format("Line %d: %s %s is not above 0, and no transformer has such a ratio",
                                           place.line, name, field));
        }
        return value;
    };
    QString side = "P";
    if (revision == Revision::Of1996) {
        channel.primary = factor(fields[10].section(':', 0, 0), "the channel's primary factor");
        channel.secondary = factor(fields[10].section(':', 1), "the channel's secondary factor");
    } else if (revision > Revision::Of1996) {
        channel.primary = factor(fields[10], "the channel's primary factor");
        channel.secondary = factor(fields[11], "the channel's secondary factor");
        side = fields[12];
        // Any other flag would be taken for secondary values, which scales the channel wrongly.
        if (!equalsIgnoreCase(side, u"P") && !equalsIgnoreCase(side, u"S"))
            throw YException(title,
                             format("Line %d: the channel's P/S flag '%s' is neither P nor S", place.line, side));
    }
    channel.properties.addProperty(sideProperty, side);
    return channel;
}

YRecord::Trace digitalChannel(const QStringList& line, const ChannelPlace& place)
{
    constexpr const char* title = "Invalid digital channel";
    const Revision revision = place.configuration.revision;
    // Some recorders leave out the normal state after the circuit component; it reads as 0, as an empty one does.
    const QStringList fields = revision == Revision::Of1991 ? channelFields(line, 3, 3, title, "status", place)
                                                            : channelFields(line, 4, 5, title, "status", place);
    const Numbers numbers(title, place.line);
    numbers.whole(fields[0], "the channel's number", Blank::Allowed);
    const auto normalState = [&](const QString& field) {
        return numbers.whole(field, "the channel's normal state", Blank::Allowed);
    };
    if (revision == Revision::Of1991)
        return {.digital = true, .name = fields[1], .normalState = normalState(fields[2])};
    return {.digital = true,
            .name = fields[1],
            .phase = fields[2],
            .circuit = fields[3],
            .normalState = normalState(fields.value(4))};
}

void readChannels(Lines& lines, ComtradeConfiguration& configuration)
{
    const QStringList counts = lines.require(noCountsMessage).nextFilled();
    if (counts.size() < 2)
        throw YException(endOfFileTitle, format("Line %d: %s", lines.lineNumber(), noCountsMessage));
    const Numbers numbers("Invalid channel count", lines.lineNumber());
    const int total = numbers.count(counts[0], QChar(), "the channel count");
    const int analog = numbers.count(counts[1], 'A', "the analog channel count");
    const int digital = counts.size() > 2 ? numbers.count(counts[2], 'D', "the status channel count") : 0;
    if (total != std::int64_t(analog) + digital) {
        throw YException("Invalid channel count",
                         format("Line %d: the channel count %d is not the sum of %d analog and %d status channels",
                                lines.lineNumber(), total, analog, digital));
    }

    const int countsLine = lines.lineNumber();
    auto& channels = configuration.channels;
    const auto placeOf = [&](int number) {
        return ChannelPlace{lines.lineNumber(), number, configuration, countsLine, analog, digital};
    };
    const auto ended = [&](const char* kind, int number) {
        return format("The file ends after line %d, before %s channel %d; line %d counts %d analog and %d status "
                      "channels",
                      lines.lineNumber(), kind, number, countsLine, analog, digital);
    };
    for (int i = 1; i <= analog; ++i) {
        const QStringList fields = lines.require(ended("analog", i)).next();
        channels.push_back(analogChannel(fields, placeOf(i)));
    }
    for (int i = 1; i <= digital; ++i) {
        const QStringList fields = lines.require(ended("status", i)).next();
        channels.push_back(digitalChannel(fields, placeOf(i)));
    }
    configuration.digitalCount = digital;
    configuration.countsLine = countsLine;
}

QString readFrequency(Lines& lines, const ComtradeConfiguration& configuration)
{
    const QStringList fields = lines.next();
    QStringList filled = fields;
    filled.removeAll(QString());
    // A comma after the number leaves it whole.
    const QString frequency = filled.join(',');
    constexpr const char* title = "Invalid line frequency";
    if (const auto value = parseDouble(frequency); value && *value < 0) {
        // No system runs backwards: such a figure would time every cycle of the record wrong.
        throw YException(title,
                         format("Line %d: the line frequency %s is below 0", lines.lineNumber(), frequency.trimmed()));
    }
    if (frequency.isEmpty() || parseDouble(frequency))
        return frequency;
    // A line of several fields here is most likely one more channel than the counts say.
    if (filled.size() > 1) {
        throw YException(title, format("Line %d: the line frequency '%s' is not a number; line %d counts %d analog "
                                       "and %d status channels",
                                       lines.lineNumber(), fields.join(','), configuration.countsLine,
                                       configuration.analogCount(), configuration.digitalCount));
    }
    Numbers(title, lines.lineNumber()).real(frequency, "the line frequency");
    return frequency;
}

std::vector<YRecord::SampleInfo> readRates(Lines& lines)
{
    constexpr const char* title = "Invalid sample information";
    int count = 0;
    if (!lines.atEnd()) {
        const QString text = lines.nextNumber();
        count = Numbers(title, lines.lineNumber()).whole(text, "the number of sampling rates");
    }
    // A record that is timed by its stamps alone has no rate, but still one line for its last sample.
    count = std::max(1, count);
    std::vector<YRecord::SampleInfo> rates;
    for (int i = 0; i < count && !lines.atEnd(); ++i) {
        const QStringList fields = lines.nextFilled();
        requireFields(fields, 2, title, lines.lineNumber());
        // A third field comes of a decimal comma, and would take the rate's fraction for its last sample.
        if (fields.size() > 2) {
            throw YException(title, format("Line %d: %d fields where a sampling rate has 2: '%s'", lines.lineNumber(),
                                           fields.size(), fields.join(',')));
        }
        const Numbers numbers(title, lines.lineNumber());
        const YRecord::SampleInfo rate{numbers.real(fields[0], "the sampling rate"),
                                       numbers.whole(fields[1], "the last sample number")};
        // A rate of 0 leaves the timing to the stamps; one below 0 times nothing.
        if (rate.rate < 0) {
            throw YException(title, format("Line %d: the sampling rate %s is below 0; a rate of 0 leaves the times to "
                                           "the time stamps",
                                           lines.lineNumber(), fields[0]));
        }
        // Each rate's samples follow those of the rate before: a table that goes back cannot say which rate times a
        // sample.
        const int least = rates.empty() ? 1 : rates.back().end;
        if (rate.end < least) {
            throw YException(
                title, format("Line %d: the last sample number %d is below %d", lines.lineNumber(), rate.end, least));
        }
        // A rate so small that its samples would lie years apart times nothing that was recorded.
        constexpr double longestSpan = 366 * 86400.0;
        if (const double span = (rate.end - least) / rate.rate; rate.rate > 0 && !(span <= longestSpan)) {
            throw YException(title, format("Line %d: the sampling rate %s would put sample %d more than a year after "
                                           "sample %d",
                                           lines.lineNumber(), fields[0], rate.end, least));
        }
        rates.push_back(rate);
    }
    // Without the last sample number no sample is read, however many the data file holds.
    if (rates.empty()) {
        throw YException(endOfFileTitle,
                         format("The file ends after line %d, before its sampling rates", lines.lineNumber()));
    }
    return rates;
}

/// A line of a date and a time, of which every field is read whole: a decimal comma in the seconds, or text after
/// them, would move the record in time without a word. An empty or missing line passes, as the facade says when it
/// needs it.
QString readStamp(Lines& lines, const char* name, Revision revision)
{
    // A line of commas alone gives neither.
    const QString text = lines.nextNumber();
    if (text.isEmpty())
        return text;
    const StampReading reading = readStampFields(text);
    QString reason = reading.reason;
    // From 1999 on the day comes first and the year is written in full: a short year would leave its century, and
    // perhaps the order of day and month, a guess.
    if (reason.isEmpty() && revision >= Revision::Of1999 && reading.fields.yearDigits <= 2) {
        reason = format("has the year '%s', where a 1999 configuration writes the year in full",
                        text.section(',', 0, 0).section('/', 2).trimmed());
    }
    if (!reason.isEmpty())
        throw YException("Invalid time stamp", format("Line %d: %s '%s' %s", lines.lineNumber(), name, text, reason));
    return text;
}

} // namespace

ComtradeConfiguration ComtradeConfiguration::parse(const QString& text)
{
    Lines lines(text);
    const QStringList identity = lines.require("Unable to read station name, id.").next();
    ComtradeConfiguration configuration{identity[0], identity.value(1), identity.value(2),
                                        revisionOf(identity.value(2))};
    readChannels(lines, configuration);
    lines.countBlankLines();
    configuration.frequency = readFrequency(lines, configuration);
    configuration.lineFrequency = parseDouble(configuration.frequency).value_or(0);
    configuration.rates = readRates(lines);
    configuration.firstSampleStamp = readStamp(lines, "the first sample's date and time", configuration.revision);
    configuration.triggerStamp = readStamp(lines, "the trigger's date and time", configuration.revision);
    const bool hasMultiplier = configuration.revision != Revision::Of1991;
    if (!hasMultiplier)
        lines.passBlankLines();
    configuration.fileType = lines.nextNumber();
    // Any other type, such as the later revisions' FLOAT32, would be read as text and give numbers of nothing.
    if (!configuration.fileType.isEmpty() && !equalsIgnoreCase(configuration.fileType, u"ASCII") &&
        !configuration.isBinary()) {
        throw YException("Invalid file type", format("Line %d: the file type '%s' is neither ASCII nor BINARY",
                                                     lines.lineNumber(), configuration.fileType));
    }
    lines.passBlankLines();
    if (const QString multiplier = hasMultiplier ? lines.nextNumber() : QString(); !multiplier.isEmpty()) {
        constexpr const char* title = "Invalid time multiplier";
        configuration.timeMultiplier = Numbers(title, lines.lineNumber()).real(multiplier, "the time multiplier");
        if (configuration.timeMultiplier < 1) {
            throw YException(title, format("Line %d: the time multiplier %s is below 1, the least that is read",
                                           lines.lineNumber(), multiplier));
        }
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

namespace {

bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

/// Digits alone, as the date and the time are written: no sign, blank or fraction.
std::optional<int> digitsOf(QStringView text)
{
    if (text.isEmpty() || text.size() > 9 || !std::ranges::all_of(text, isDigit))
        return std::nullopt;
    return int(*parseInt(text));
}

} // namespace

std::optional<ComtradeStamp> parseStamp(const QString& text, ComtradeRevision revision, bool isOrderTurned)
{
    const auto read = readStampFields(text);
    if (!read.reason.isEmpty())
        return std::nullopt;
    const StampFields& fields = read.fields;
    // The way the year is written tells the form: in full it is the later one, dd/mm/yyyy, and short the first one,
    // mm/dd/yy, whatever the revision; some writers of 1997 records give the later form. Only a year of another
    // length leaves the order to the revision.
    constexpr int shortYear = 2;
    constexpr int fullYear = 4;
    const bool isShort = fields.yearDigits <= shortYear;
    if (isShort && revision >= Revision::Of1999)
        return std::nullopt;
    constexpr int firstShortYearOf1900s = 70;
    const int year = fields.year + (!isShort ? 0 : fields.year >= firstShortYearOf1900s ? 1900 : 2000);
    const bool isDayFirstForm = fields.yearDigits == fullYear || (!isShort && revision >= Revision::Of1999);
    const bool dayFirst = isDayFirstForm != isOrderTurned;
    const QDate day(year, dayFirst ? fields.second : fields.first, dayFirst ? fields.first : fields.second);
    const QTime clock(fields.hours, fields.minutes, fields.seconds);
    if (!day.isValid() || !clock.isValid() || year > 9999)
        return std::nullopt;
    return ComtradeStamp{QDateTime(day, clock, Qt::UTC).toSecsSinceEpoch(), fields.fraction};
}

ComtradeStamps stampsOf(const ComtradeConfiguration& configuration, std::optional<double> duration)
{
    // The order of the first stamp that gives its fields; a year of four digits is written day first.
    const auto dayFirstFor = [&](bool isOrderTurned) {
        for (const QString* text : {&configuration.firstSampleStamp, &configuration.triggerStamp}) {
            if (const StampReading read = readStampFields(*text); read.reason.isEmpty()) {
                const int digits = read.fields.yearDigits;
                return (digits == 4 || (digits > 2 && configuration.revision >= Revision::Of1999)) != isOrderTurned;
            }
        }
        return !isOrderTurned;
    };
    const auto read = [&](bool isOrderTurned) {
        return ComtradeStamps{.firstSample =
                                  parseStamp(configuration.firstSampleStamp, configuration.revision, isOrderTurned),
                              .trigger = parseStamp(configuration.triggerStamp, configuration.revision, isOrderTurned),
                              .isDayFirst = dayFirstFor(isOrderTurned)};
    };
    // A stamp left empty gives no sign either way.
    const auto readsAll = [&](const ComtradeStamps& stamps) {
        return (stamps.firstSample || configuration.firstSampleStamp.isEmpty()) &&
               (stamps.trigger || configuration.triggerStamp.isEmpty());
    };
    const auto sameStamp = [](const std::optional<ComtradeStamp>& one, const std::optional<ComtradeStamp>& other) {
        return one.has_value() == other.has_value() && (!one || one->seconds == other->seconds);
    };
    // A stamp's fraction is finer than a microsecond only by rounding.
    constexpr double roundingSeconds = 1e-6;
    const auto holdsTrigger = [&](const ComtradeStamps& stamps) {
        if (!stamps.firstSample || !stamps.trigger || !duration)
            return false;
        const double after = double(stamps.trigger->seconds - stamps.firstSample->seconds) +
                             (stamps.trigger->fraction - stamps.firstSample->fraction);
        return after >= -roundingSeconds && after <= *duration + roundingSeconds;
    };

    ComtradeStamps stamps = read(false);
    ComtradeStamps turned = read(true);
    if (!readsAll(stamps))
        return readsAll(turned) ? turned : stamps;
    if (!readsAll(turned) ||
        (sameStamp(stamps.firstSample, turned.firstSample) && sameStamp(stamps.trigger, turned.trigger))) {
        return stamps;
    }
    stamps.readsBothWays = turned.readsBothWays = true;
    if (holdsTrigger(stamps) != holdsTrigger(turned)) {
        ComtradeStamps& told = holdsTrigger(stamps) ? stamps : turned;
        told.isOrderTold = true;
        return told;
    }
    return stamps;
}

QString dateOrderRemark(const ComtradeStamps& stamps)
{
    if (!stamps.readsBothWays)
        return {};
    const char* order = stamps.isDayFirst ? "day first" : "month first";
    if (stamps.isOrderTold)
        return format("The dates read either way; they are read %s, the one order that puts the trigger inside the "
                      "record.",
                      order);
    return format("The dates read either way; they are read %s, as the form of the year tells.", order);
}

StampReading readStampFields(const QString& text)
{
    QStringList parts = text.split(',');
    // A comma after the time leaves it whole.
    while (parts.size() > 2 && parts.back().trimmed().isEmpty())
        parts.removeLast();
    if (parts.size() != 2)
        return {.reason = format("has %d fields where it has 2, a date and a time", parts.size())};
    const QStringList date = parts[0].trimmed().split('/');
    const QStringList time = parts[1].trimmed().split(':');
    if (date.size() != 3)
        return {.reason = format("has the date '%s' where it has day, month and year", parts[0].trimmed())};
    if (time.size() != 3)
        return {.reason = format("has the time '%s' where it has hours, minutes and seconds", parts[1].trimmed())};

    StampFields fields;
    const std::pair<QString, int*> whole[] = {
        {date[0], &fields.first}, {date[1], &fields.second},  {date[2], &fields.year},
        {time[0], &fields.hours}, {time[1], &fields.minutes}, {time[2].section('.', 0, 0), &fields.seconds}};
    for (const auto& [field, value] : whole) {
        const auto number = digitsOf(field);
        if (!number)
            return {.reason = format("holds '%s', which is not a whole number", field)};
        *value = *number;
    }
    fields.yearDigits = int(date[2].size());
    const QString fraction = time[2].section('.', 1);
    const bool hasPoint = time[2].contains('.');
    if (time[2].count('.') > 1 || (hasPoint && fraction.isEmpty()) || !std::ranges::all_of(fraction, isDigit)) {
        return {.reason = format("holds the seconds '%s', which are not a number", time[2])};
    }
    fields.fraction = fraction.isEmpty() ? 0 : *parseDouble(QString("0." + fraction));
    return {.fields = fields};
}

} // namespace zek::brevet

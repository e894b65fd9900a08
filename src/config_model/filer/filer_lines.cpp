#include "config_model/filer/filer_lines.h"

#include "config_model/rules/settings_version.h"
#include "platform/core/crc.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

#include <QFileInfo>

#include <algorithm>

namespace zek::voran {

namespace {

constexpr qsizetype checkWordLength = 4;
/// The check word covers the file from the LF that ends its own line.
constexpr qsizetype checkedFrom = checkWordLength + 1;
constexpr qsizetype longestLine = 255;
constexpr char lineEnd[] = "\r\n";

QByteArrayView checkedPart(QByteArrayView file)
{
    return file.sliced(std::min(checkedFrom, file.size()));
}

QByteArray checkWordOf(QByteArrayView file)
{
    return QByteArray::number(crc16(checkedPart(file)), 16).rightJustified(checkWordLength, '0');
}

bool passesCheck(QByteArrayView file)
{
    const QByteArray stored = file.first(std::min(checkWordLength, file.size())).toByteArray().toLower();
    return stored == "noch" || stored == checkWordOf(file);
}

QStringList splitLines(QByteArrayView file)
{
    QStringList lines = fromAnsi(checkedPart(file)).split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void cutAt(QString& line, QChar end)
{
    if (const qsizetype position = line.indexOf(end); position >= 0)
        line.truncate(position);
}

/// Any line that holds the name and an '=' counts, whatever its key.
bool namesUnknownVersion(const QString& line)
{
    const std::optional<KeyLine> entry = KeyLine::parse(line);
    return entry && line.contains(u"SETTINGS_VERS") && !settings_version::exists(leadingInt(entry->value));
}

/// Takes the decimal digits off the end of `text`.
QStringView takeTrailingDigits(QStringView& text)
{
    qsizetype start = text.size();
    while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9')
        --start;
    const QStringView digits = text.sliced(start);
    text.truncate(start);
    return digits;
}

} // namespace

std::optional<SectionHeader> SectionHeader::parse(QStringView line)
{
    if (line.size() < 3 || !line.startsWith('[') || !line.contains(']'))
        return std::nullopt;

    QStringView name = line.sliced(1, line.indexOf(']') - 1);
    SectionHeader header;
    header.indexText = takeTrailingDigits(name).toString();
    if (name.endsWith('-')) {
        name.chop(1);
        header.group = leadingInt(takeTrailingDigits(name));
    }
    header.name = name.toString();
    return header;
}

std::optional<KeyLine> KeyLine::parse(QStringView line)
{
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    // Blanks around the key are no part of it, as blanks around a value are none of the value.
    return KeyLine{line.first(equals).trimmed().toString(), line.sliced(equals + 1).toString()};
}

FilerLines linesOfFile(const QString& path, bool noCheck)
{
    const std::optional<QByteArray> bytes = readFile(path);
    if (!bytes)
        return {QFileInfo::exists(path) ? eFilerError::CannotRead : eFilerError::CannotOpen, {}};
    if (bytes->size() < checkedFrom)
        return {eFilerError::CannotRead, {}};

    QStringList lines = splitLines(*bytes);
    for (QString& line : lines) {
        line.remove('\r');
        if (line.size() > longestLine || namesUnknownVersion(line))
            return {eFilerError::CannotRead, {}};
        cutAt(line, QChar::Null);
    }
    if (!noCheck && !passesCheck(*bytes))
        return {eFilerError::BadCheckWord, {}};
    return {eFilerError::None, lines};
}

FilerLines linesOfBuffer(QByteArrayView bytes, bool noCheck)
{
    if (!noCheck && !passesCheck(bytes))
        return {eFilerError::BadCheckWord, {}};

    QStringList lines = splitLines(bytes);
    for (QString& line : lines) {
        cutAt(line, '\r');
        cutAt(line, QChar::Null);
    }
    return {eFilerError::None, lines};
}

std::optional<QByteArray> sealLines(const QStringList& lines)
{
    QByteArray file = QByteArray(checkWordLength, '0') + lineEnd + lineEnd;
    for (const QString& line : lines) {
        QByteArray bytes = toAnsi(line);
        if (bytes.size() > longestLine)
            return std::nullopt;
        for (const char breaking : {'\r', '\n', '\0'})
            bytes.replace(breaking, ' ');
        file += bytes + lineEnd;
    }
    return file.replace(0, checkWordLength, checkWordOf(file));
}

} // namespace zek::voran

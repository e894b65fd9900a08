#include "record_file/format/layouts.h"

#include "platform/core/text.h"
#include "record_file/format/field_io.h"

#include <QFile>

#include <algorithm>

namespace zek::orsel {
namespace {

constexpr qsizetype InfoSize = 26;
constexpr qsizetype PaddedAnalogHeaderSize = 160;

// Each layout is described once, by a function that hands its fields in file order to a reader or a writer.

void timeFields(auto& io, auto& time)
{
    io.fields(time.seconds, time.microseconds, time.reserved, time.irigSync, time.reservedTail);
}

void identFields(auto& io, auto& ident)
{
    constexpr qsizetype LongText = 51;
    constexpr qsizetype ShortText = 21;
    io.text(ident.productName, LongText);
    io.text(ident.model, LongText);
    io.fields(ident.reservedAfterModel);
    io.text(ident.serialNumber, LongText);
    io.fields(ident.reservedAfterSerial);
    io.text(ident.settingsVersion, LongText);
    io.fields(ident.padding, ident.systemFrequency);
    io.text(ident.stationName, ShortText);
    io.text(ident.stationNumber, ShortText);
    io.text(ident.location, ShortText);
    io.text(ident.unitId, ShortText);
}

/// Before version 6 this is the `sRcdHeader5` form, whose header ends after the version.
void headerBlockFields(auto& io, auto& block)
{
    auto& header = block.header;
    io.fields(header.typeBits, header.version);
    if (header.version >= record_version::LongHeader)
        io.fields(header.priority, header.reserved, header.identification, header.settingGroup, header.reservedTail);
    identFields(io, block.ident);
    timeFields(io, block.time);
}

/// Covers `sRcdAnlgChanInfo6` (short name), `sRcdAnlgChanInfo9` (no alternate unit) and the latest form.
void analogFields(auto& io, auto& header, int version)
{
    io.fields(header.number);
    io.text(header.name, layoutOf(version).analogName);
    if (version < record_version::LongNames)
        io.padding(1);
    io.fields(header.type, header.unit);
    if (version >= record_version::AlternateUnit)
        io.fields(header.alternateUnit);
    io.fields(header.phase, header.flags, header.domain, header.reservedAfterDomain);
    io.fields(header.sampleRate, header.compression, header.scale, header.offset, header.skew, header.fullScale);
    io.fields(header.primaryScale, header.primaryOffset, header.reservedFactors, header.phaseCorrection);
    io.fields(header.sampleCount, header.storedByteCount, header.rawByteCount, header.pretriggerCount);
    io.fields(header.reservedAfterCounts, header.minimum, header.maximum);
}

void digitalFields(auto& io, auto& header, int version)
{
    io.fields(header.number);
    io.text(header.name, layoutOf(version).digitalName);
    io.fields(header.reservedAfterName, header.sampleRate, header.compression, header.reservedAfterCompression);
    io.fields(header.sampleCount, header.storedByteCount, header.rawByteCount, header.pretriggerCount);
    io.fields(header.reservedAfterCounts);
}

void timeChannelFields(auto& io, auto& header)
{
    io.fields(header.compression, header.sampleCount, header.storedByteCount, header.rawByteCount);
}

/// Trend headers have had long names in every version.
int trendLayoutVersion(int version)
{
    return std::max(version, record_version::LongNames);
}

int parameterCountOf(int version)
{
    return version >= record_version::FourParameters ? 4 : 3;
}

/// The devices fill the texts of an event to the last byte, so those need not end in a NUL.
void eventFields(auto& io, auto& event, int version)
{
    io.fields(event.Secs, event.microseconds, event.reserved, event.irigSync);
    io.fields(event.eventClass, event.priority, event.notify, event.delay);
    io.fullText(event.IEDName, 21);
    io.fullText(event.ElementName, 11);
    io.fullText(event.Type, 6);
    io.fullText(event.Description, 13);
    io.fullText(event.Detector, 10);
    io.fullText(event.DetectorState, 9);

    const auto parameters = std::span(event.parameters).first(static_cast<std::size_t>(parameterCountOf(version)));
    for (auto& parameter : parameters)
        io.fields(parameter.valueType, parameter.valueBits);
    for (auto& parameter : parameters) {
        io.fields(parameter.type);
        io.fullText(parameter.StrFormat, 12);
        io.fields(parameter.MaxStrSize, parameter.ConvCode);
    }
    io.fullText(event.LogText, 50);
}

} // namespace

Layout layoutOf(int version)
{
    const bool longNames = version >= record_version::LongNames;
    const bool alternateUnit = version >= record_version::AlternateUnit;
    const qsizetype longAnalogFields = alternateUnit ? 160 : 158;
    return {.headerBlock = version >= record_version::LongHeader ? 506 : 468,
            .analogFields = longNames ? longAnalogFields : 146,
            .analogName = longNames ? 34 : 21,
            .digitalHeader = longNames ? 72 : 58,
            .digitalName = longNames ? 34 : 20,
            .trendHeader = TimeBlockSize + longAnalogFields,
            .event = version >= record_version::FourParameters ? 238 : 214};
}

HeaderBlock decodeHeaderBlock(QByteArrayView bytes)
{
    HeaderBlock block;
    FieldReader(bytes).fields(block.header.typeBits, block.header.version);
    if (block.header.version > record_version::Latest)
        throw RecordFailure{RecordError::IncompatibleVersion};

    FieldReader reader(bytes);
    headerBlockFields(reader, block);
    return block;
}

sRcdAnlgChanInfo decodeAnalogHeader(QByteArrayView bytes, int version)
{
    sRcdAnlgChanInfo header;
    FieldReader reader(bytes);
    analogFields(reader, header, version);
    if (version < record_version::AlternateUnit)
        header.alternateUnit = header.unit;
    return header;
}

sRcdDigChanInfo decodeDigitalHeader(QByteArrayView bytes, int version)
{
    sRcdDigChanInfo header;
    FieldReader reader(bytes);
    digitalFields(reader, header, version);
    return header;
}

sRcdTimeChanInfo decodeTimeHeader(QByteArrayView bytes)
{
    sRcdTimeChanInfo header;
    FieldReader reader(bytes);
    timeChannelFields(reader, header);
    return header;
}

sRcdTrendChanInfo decodeTrendHeader(QByteArrayView bytes, int version)
{
    sRcdTrendChanInfo header;
    FieldReader reader(bytes);
    timeFields(reader, header.start);
    header.channel = decodeAnalogHeader(bytes.sliced(TimeBlockSize), trendLayoutVersion(version));
    return header;
}

sRcdInfo decodeInfo(QByteArrayView bytes)
{
    const QByteArray padded = bytes.toByteArray().leftJustified(InfoSize, '\0');
    sRcdInfo info;
    FieldReader(padded).fields(info.processed, info.reserved);
    return info;
}

std::uint32_t decodeEventCount(QByteArrayView bytes)
{
    std::uint32_t count = 0;
    FieldReader(bytes).fields(count);
    return count;
}

std::vector<sRcdEvent> decodeEvents(QByteArrayView bytes, std::uint32_t count, int version)
{
    const auto wholeEvents = static_cast<std::size_t>(bytes.size() / layoutOf(version).event);
    std::vector<sRcdEvent> events(std::min<std::size_t>(count, wholeEvents));
    FieldReader reader(bytes);
    for (sRcdEvent& event : events) {
        eventFields(reader, event, version);
        event.parameterCount = parameterCountOf(version);
    }
    return events;
}

QByteArray encode(const HeaderBlock& block)
{
    FieldWriter writer;
    headerBlockFields(writer, block);
    return writer.bytes();
}

QByteArray encode(const sRcdAnlgChanInfo& header, int version)
{
    FieldWriter writer;
    analogFields(writer, header, version);
    if (version >= record_version::LongNames)
        writer.padding(PaddedAnalogHeaderSize - layoutOf(version).analogFields);
    return writer.bytes();
}

QByteArray encode(const sRcdDigChanInfo& header, int version)
{
    FieldWriter writer;
    digitalFields(writer, header, version);
    return writer.bytes();
}

QByteArray encode(const sRcdTimeChanInfo& header)
{
    FieldWriter writer;
    timeChannelFields(writer, header);
    return writer.bytes();
}

QByteArray encode(const sRcdTrendChanInfo& header, int version)
{
    FieldWriter writer;
    timeFields(writer, header.start);
    analogFields(writer, header.channel, trendLayoutVersion(version));
    return writer.bytes();
}

QByteArray encode(const sRcdInfo& info)
{
    FieldWriter writer;
    writer.fields(info.processed, info.reserved);
    return writer.bytes();
}

QByteArray encodeEventCount(std::uint32_t count)
{
    FieldWriter writer;
    writer.fields(count);
    return writer.bytes();
}

QByteArray encode(std::span<const sRcdEvent> events, int version)
{
    FieldWriter writer;
    for (const sRcdEvent& event : events)
        eventFields(writer, event, version);
    return writer.bytes();
}

QByteArray encodeFileList(const QStringList& paths)
{
    QByteArray bytes;
    for (const QString& path : paths) {
        if (path.isEmpty())
            continue; // It would end the list.
        const QByteArray ansi = toAnsi(path);
        bytes += (fromAnsi(ansi) == path ? ansi : path.toUtf8()) + '\0';
    }
    return bytes + '\0';
}

QStringList decodeFileList(const QByteArray& bytes)
{
    QStringList paths;
    for (const QByteArray& stored : bytes.split('\0')) {
        if (stored.isEmpty())
            break;
        const QString ansi = fromAnsi(stored);
        paths.append(stored.isValidUtf8() && !QFile::exists(ansi) ? QString::fromUtf8(stored) : ansi);
    }
    return paths;
}

} // namespace zek::orsel

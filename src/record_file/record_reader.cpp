#include "record_file/record_reader.h"

#include "record_file/codec/channel_coding.h"
#include "record_file/format/aiff_io.h"
#include "record_file/format/chunk_index.h"
#include "record_file/format/field_io.h"
#include "record_file/format/layouts.h"

#include <algorithm>

namespace zek::orsel {
namespace {

constexpr unsigned MeaningfulTypeBits = 0x1DB;
constexpr RecordType ValidTypes[] = {
    RecordType::Fault,
    RecordType::Swing,
    RecordType::FaultAndSwing,
    RecordType::TrendLog,
    RecordType::FaultSwingAndTrend,
    RecordType::Trend,
    RecordType::LinkedTrend,
    RecordType::EventLog,
    RecordType::Continuous,
};

/// 96 samples a cycle, at 60 and at 50 Hz.
constexpr int FaultRates[] = {5760, 4800};

/// The bus relay model "MX1" gives its only frequency channel this number; callers know it as 0.
constexpr int Mx1FrequencyNumber = 14;

constexpr auto RelayNoData = static_cast<std::int16_t>(0xAAAA);
constexpr auto FrequencyNoData = static_cast<std::int16_t>(0x8000);

EvenTimes evenTimes(std::uint32_t count, std::uint32_t pretriggerCount, int rate)
{
    if (rate <= 0)
        throw RecordFailure{RecordError::CannotRead};
    return {count, pretriggerCount, rate};
}

} // namespace

RecordReader::RecordReader(cAiffIO& file, ChunkIndex& index, const HeaderBlock& block)
    : m_file(file), m_index(index), m_block(block)
{
}

RecordType RecordReader::recordType()
{
    const std::uint16_t bits = m_block.header.typeBits;
    const Product product = productOf(m_block.ident.productName);
    const bool hasOldTypes = product == Product::Voran || product == Product::Kdrv || product == Product::Sdrv;

    if (version() >= record_version::TypeBits || !hasOldTypes) {
        const auto type = static_cast<RecordType>(bits & MeaningfulTypeBits);
        return std::ranges::count(ValidTypes, type) != 0 ? type : RecordType::Unknown;
    }
    if (bits == old_type_bits::TrendLog)
        return RecordType::TrendLog;
    if (bits != old_type_bits::Disturbance)
        return RecordType::Unknown;
    if (product != Product::Kdrv)
        return product == Product::Voran ? RecordType::FaultAndSwing : RecordType::Fault;

    const int rate = analogHeader(ChannelType::Analog, 0).sampleRate;
    return std::ranges::count(FaultRates, rate) != 0 ? RecordType::Fault : RecordType::Swing;
}

std::optional<sRcdInfo> RecordReader::info()
{
    const Chunk* chunk = m_index.first(chunk_id::Info);
    if (chunk == nullptr)
        return std::nullopt;
    return decodeInfo(m_index.headerOf(m_file, *chunk));
}

std::span<const Chunk> RecordReader::chunksOf(ChannelType type) const
{
    const std::optional<ChunkId> id = GetChunkType(type, version());
    if (!id)
        throw RecordFailure{RecordError::NoSuchChannelType};
    return m_index.withId(*id);
}

const QByteArray& RecordReader::headerOf(const Chunk& chunk)
{
    const QByteArray& header = m_index.headerOf(m_file, chunk);
    if (header.isEmpty())
        throw RecordFailure{RecordError::CannotRead};
    return header;
}

QByteArray RecordReader::dataOf(const Chunk& chunk)
{
    std::optional<QByteArray> data = m_file.readPart(chunk, chunk_id::Data);
    if (!data)
        throw RecordFailure{RecordError::CannotRead};
    return std::move(*data);
}

int RecordReader::numberOf(const Chunk& chunk)
{
    std::uint16_t number = 0;
    FieldReader(headerOf(chunk)).fields(number);
    return number;
}

bool RecordReader::numbersFrequencyAs14(ChannelType type) const
{
    return type == ChannelType::SwingFrequency && productOf(m_block.ident.productName) == Product::Hdrv &&
           m_block.ident.model.compare(QLatin1String("MX1"), Qt::CaseInsensitive) == 0 &&
           includes(static_cast<RecordType>(m_block.header.typeBits), RecordType::Swing);
}

const Chunk& RecordReader::findChannel(ChannelType type, int number)
{
    const bool renumbered = numbersFrequencyAs14(type);
    for (const Chunk& chunk : chunksOf(type)) {
        const int stored = numberOf(chunk);
        if (number == (renumbered && stored == Mx1FrequencyNumber ? 0 : stored))
            return chunk;
    }
    throw RecordFailure{m_index.endsInFragment() ? RecordError::CannotRead : RecordError::ChannelNotFound};
}

std::vector<sRcdAnlgChanInfo> RecordReader::analogHeaders(ChannelType type)
{
    std::vector<sRcdAnlgChanInfo> headers;
    for (const Chunk& chunk : chunksOf(type))
        headers.push_back(decodeAnalogHeader(headerOf(chunk), version()));
    if (!headers.empty() && headers.front().number == Mx1FrequencyNumber && numbersFrequencyAs14(type))
        headers.front().number = 0;
    return headers;
}

sRcdAnlgChanInfo RecordReader::analogHeader(ChannelType type, int number)
{
    sRcdAnlgChanInfo header = decodeAnalogHeader(headerOf(findChannel(type, number)), version());
    header.number = static_cast<std::uint16_t>(number);
    return header;
}

std::vector<sRcdDigChanInfo> RecordReader::digitalHeaders()
{
    std::vector<sRcdDigChanInfo> headers;
    for (const Chunk& chunk : chunksOf(ChannelType::Digital))
        headers.push_back(decodeDigitalHeader(headerOf(chunk), version()));
    return headers;
}

std::vector<sRcdTimeChanInfo> RecordReader::timeHeaders()
{
    std::vector<sRcdTimeChanInfo> headers;
    for (const Chunk& chunk : m_index.withId(chunk_id::Time))
        headers.push_back(decodeTimeHeader(headerOf(chunk)));
    return headers;
}

std::optional<std::int16_t> RecordReader::noDataMarker(ChunkId id) const
{
    const std::optional<ChannelType> type = channelTypeOf(id);
    if (type == ChannelType::FaultAnalog && productOf(m_block.ident.productName) != Product::Voran)
        return RelayNoData;
    if (type == ChannelType::SwingFrequency)
        return FrequencyNoData;
    return std::nullopt;
}

std::vector<double> EvenTimes::values() const
{
    std::vector<double> times(count);
    double position = -static_cast<double>(pretriggerCount);
    for (double& time : times)
        time = position++ / rate;
    return times;
}

ChannelSamples ChannelCodes::decoded() &&
{
    ChannelSamples channel{evenTimes ? evenTimes->values() : std::move(times), std::vector<double>(codes.size())};
    std::ranges::transform(codes, channel.values.begin(), [this](std::int16_t code) { return value(code); });
    codes = {};
    return channel;
}

ChannelCodes RecordReader::analogCodes(ChannelType type, int number)
{
    if (static_cast<RecordType>(m_block.header.typeBits) == RecordType::Trend)
        throw RecordFailure{RecordError::ChannelNotFound};

    const Chunk& chunk = findChannel(type, number);
    const sRcdAnlgChanInfo header = decodeAnalogHeader(headerOf(chunk), version());
    Samples stored = uncompressAnalog(header, dataOf(chunk));
    std::optional<EvenTimes> even = analogEvenTimes(header);
    return {.times = even ? std::vector<double>() : analogTimes(header),
            .evenTimes = even,
            .codes = std::move(stored),
            .scale = header.scale,
            .offset = header.offset,
            .noData = noDataMarker(chunk.id)};
}

std::optional<EvenTimes> RecordReader::analogEvenTimes(const sRcdAnlgChanInfo& header)
{
    const std::uint16_t bits = m_block.header.typeBits;
    const auto type = static_cast<RecordType>(bits);
    const bool isOld = version() < record_version::TypeBits;

    const bool evenlySampled = includes(type, RecordType::FaultAndSwing) || includes(type, RecordType::Continuous);
    if (isOld ? bits == old_type_bits::Disturbance : evenlySampled)
        return evenTimes(header.sampleCount, header.pretriggerCount, header.sampleRate);
    return std::nullopt;
}

std::vector<double> RecordReader::analogTimes(const sRcdAnlgChanInfo& header)
{
    const std::uint16_t bits = m_block.header.typeBits;
    const auto type = static_cast<RecordType>(bits);
    const bool isOld = version() < record_version::TypeBits;
    if (const std::optional<EvenTimes> even = analogEvenTimes(header))
        return even->values();
    if (isOld ? bits != old_type_bits::TrendLog : !includes(type, RecordType::TrendLog))
        throw RecordFailure{RecordError::InappropriateCall};

    std::vector<double> times = timeChannel();
    if (times.size() < header.sampleCount)
        throw RecordFailure{RecordError::CannotDecompress};
    times.resize(header.sampleCount);
    return times;
}

ChannelCodes RecordReader::digitalCodes(int number)
{
    if (version() < record_version::OwnDigitalNumbers)
        number += static_cast<int>(chunksOf(ChannelType::Analog).size());

    const Chunk& chunk = findChannel(ChannelType::Digital, number);
    const sRcdDigChanInfo header = decodeDigitalHeader(headerOf(chunk), version());
    Samples states = uncompressDigital(header, dataOf(chunk));
    return {.evenTimes = evenTimes(header.sampleCount, header.pretriggerCount, header.sampleRate),
            .codes = std::move(states),
            .isStates = true};
}

std::vector<double> RecordReader::timeChannel()
{
    const Chunk* chunk = m_index.first(chunk_id::Time);
    if (chunk == nullptr)
        throw RecordFailure{RecordError::ChannelNotFound};
    return loadTimes(decodeTimeHeader(headerOf(*chunk)), dataOf(*chunk));
}

std::vector<sRcdEvent> RecordReader::events()
{
    const Chunk* chunk = m_index.first(chunk_id::Events);
    if (chunk == nullptr)
        throw RecordFailure{RecordError::ChunkNotFound};
    const QByteArray& header = m_index.headerOf(m_file, *chunk);
    if (header.isEmpty())
        throw RecordFailure{RecordError::HeaderChunkNotFound};

    const std::uint32_t count = decodeEventCount(header);
    if (count == 0)
        return {};
    const std::optional<QByteArray> data = m_file.readPart(*chunk, chunk_id::Data);
    if (!data)
        throw RecordFailure{RecordError::DataChunkNotFound};
    return decodeEvents(*data, count, version());
}

std::vector<sRcdEvent> RecordReader::trendEvents()
{
    std::vector<sRcdEvent> events;
    for (const Chunk& chunk : m_index.all()) {
        if (!hasFlag(channelTypeOf(chunk.id).value_or(ChannelType::None), ChannelFlag::TrendEvents))
            continue;
        const QByteArray& header = m_index.headerOf(m_file, chunk);
        if (header.size() != sizeof(std::uint32_t))
            break;
        const QByteArray data = m_file.readPart(chunk, chunk_id::Data).value_or(QByteArray());
        std::ranges::move(decodeEvents(data, decodeEventCount(header), version()), std::back_inserter(events));
    }
    return events;
}

QByteArray RecordReader::settings()
{
    const Chunk* chunk = m_index.first(chunk_id::Settings);
    if (chunk == nullptr)
        throw RecordFailure{RecordError::CannotRead};
    return dataOf(*chunk);
}

QStringList RecordReader::memberFiles()
{
    const Chunk* chunk = m_index.first(chunk_id::Files);
    const std::optional<QByteArray> list = chunk != nullptr ? m_file.readBody(*chunk) : std::nullopt;
    if (!list)
        throw RecordFailure{RecordError::CannotRead};
    return decodeFileList(*list);
}

std::optional<sRcdTrendChanInfo> RecordReader::trendHeader(const Chunk& chunk)
{
    const std::optional<ChannelType> type = channelTypeOf(chunk.id);
    if (!type || !hasFlag(*type, ChannelFlag::Trend))
        return std::nullopt;
    const QByteArray& bytes = m_index.headerOf(m_file, chunk);
    if (bytes.size() != layoutOf(version()).trendHeader)
        return std::nullopt;

    sRcdTrendChanInfo header = decodeTrendHeader(bytes, version());
    header.channel.type = *type;
    return header;
}

std::vector<sRcdTrendChanInfo> RecordReader::trendHeaders()
{
    std::vector<sRcdTrendChanInfo> headers;
    for (const Chunk& chunk : m_index.all()) {
        if (!hasFlag(channelTypeOf(chunk.id).value_or(ChannelType::None), ChannelFlag::Trend))
            continue;
        std::optional<sRcdTrendChanInfo> header = trendHeader(chunk);
        if (!header || (!headers.empty() && header->channel.name != headers.front().channel.name))
            break;
        headers.push_back(std::move(*header));
    }
    return headers;
}

} // namespace zek::orsel

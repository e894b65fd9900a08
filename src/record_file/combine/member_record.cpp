#include "record_file/combine/member_record.h"

#include "record_file/format/layouts.h"
#include "record_file/record_reader.h"

#include <algorithm>

namespace zek::orsel {
namespace {

constexpr qsizetype LongestElementName = 10;
constexpr qsizetype LongestLogText = 49;

template <class Value>
Value required(std::optional<Value> value)
{
    if (!value)
        throw RecordFailure{RecordError::CannotRead};
    return std::move(*value);
}

} // namespace

MemberRecord::MemberRecord(const QString& path, int number) : m_number(number), m_file(path, AiffMode::Read)
{
    throwIfFailed(m_file.Open());
    m_headerBytes = required(m_file.ReadChunk(chunk_id::Header));
    m_block = decodeHeaderBlock(m_headerBytes);
    m_index.update(m_file);
    listChannels();
    readEvents();
}

QString MemberRecord::prefix() const
{
    return QStringLiteral("%1: ").arg(m_number);
}

void MemberRecord::listChannels()
{
    for (const Chunk& chunk : m_index.all()) {
        const std::optional<ChannelType> type = channelTypeOf(chunk.id);
        if (!type)
            continue;
        required(m_file.findPart(chunk, chunk_id::Data));
        m_channels.push_back({*type, chunk, required(m_file.readPart(chunk, chunk_id::Header))});
        relabelled(m_channels.back(), 0); // Throws for a header that is too short.
    }
    std::ranges::stable_sort(m_channels, {}, &Channel::type);
}

void MemberRecord::readEvents()
{
    if (m_index.first(chunk_id::Events) == nullptr)
        return;
    m_events = RecordReader(m_file, m_index, m_block).events();
    for (sRcdEvent& event : *m_events) {
        if (!event.ElementName.isEmpty())
            event.ElementName = (prefix() + event.ElementName).left(LongestElementName);
        const QString prefixed = prefix() + event.LogText;
        if (!event.LogText.isEmpty() && !event.LogText.startsWith(u'~') && prefixed.size() <= LongestLogText)
            event.LogText = prefixed;
    }
}

CombineStatus MemberRecord::checkFit(const MemberRecord& master, SamplingByType& sampling) const
{
    if (layoutOf(version()) != layoutOf(master.version()))
        return CombineStatus::VersionDiffers;
    if (m_block.ident.systemFrequency != master.m_block.ident.systemFrequency)
        return CombineStatus::FrequencyDiffers;

    SamplingByType joint = sampling;
    for (const Channel& channel : m_channels) {
        if (channel.type != ChannelType::FaultAnalog && channel.type != ChannelType::SwingAnalog)
            continue;
        const sRcdAnlgChanInfo header = decodeAnalogHeader(channel.header, version());
        const Sampling& first =
            joint.try_emplace(channel.type, Sampling{header.sampleRate, header.pretriggerCount}).first->second;
        if (header.sampleRate != first.rate)
            return CombineStatus::SampleRateDiffers;
        if (header.pretriggerCount != first.pretriggerCount)
            return CombineStatus::PretriggerDiffers;
    }
    sampling = joint;
    return CombineStatus::Ok;
}

QByteArray MemberRecord::relabelled(const Channel& channel, std::uint16_t number) const
{
    const auto relabel = [&](auto& header) {
        header.number = number;
        header.name.prepend(prefix());
    };

    if (channel.type == ChannelType::Digital) {
        sRcdDigChanInfo header = decodeDigitalHeader(channel.header, version());
        relabel(header);
        return encode(header, version());
    }
    if (hasFlag(channel.type, ChannelFlag::Trend)) {
        sRcdTrendChanInfo header = decodeTrendHeader(channel.header, version());
        relabel(header.channel);
        return encode(header, version());
    }
    // The header of a chunk of trend events is only their count.
    if (hasFlag(channel.type, ChannelFlag::TrendEvents) && channel.header.size() == sizeof(std::uint32_t))
        return channel.header;

    sRcdAnlgChanInfo header = decodeAnalogHeader(channel.header, version());
    relabel(header);
    return encode(header, version());
}

void MemberRecord::copyHeader(cAiffIO& target) const
{
    throwIfFailed(target.writeChunk(chunk_id::Header, m_headerBytes));
}

void MemberRecord::copyChannels(cAiffIO& target, ChannelCounters& counters)
{
    for (const Channel& channel : m_channels) {
        const QByteArray header = relabelled(channel, counters[static_cast<std::size_t>(channel.type)]++);
        const QByteArray data = required(m_file.readPart(channel.chunk, chunk_id::Data));
        throwIfFailed(target.writeChunk(channel.chunk.id, {{chunk_id::Header, header}, {chunk_id::Data, data}}));
    }
}

void MemberRecord::copySettings(cAiffIO& target)
{
    for (const Chunk& chunk : m_index.withId(chunk_id::Settings)) {
        throwIfFailed(target.BeginChunk(chunk_id::Settings));
        if (const std::optional<QByteArray> text = m_file.readPart(chunk, chunk_id::Data))
            throwIfFailed(target.writeChunk(chunk_id::Data, *text));
        throwIfFailed(target.EndChunk());
    }
}

bool MemberRecord::copyMarker(cAiffIO& target)
{
    const Chunk* chunk = m_index.first(chunk_id::Info);
    const std::optional<QByteArray> info = chunk != nullptr ? m_file.readPart(*chunk, chunk_id::Header) : std::nullopt;
    if (info)
        throwIfFailed(target.writeChunk(chunk_id::Info, {{chunk_id::Header, *info}}));
    return info.has_value();
}

} // namespace zek::orsel

#include "record_file/derived/relay_processor.h"

#include "record_file/quorra.h"

#include <algorithm>

namespace zek::orsel {

bool RelayProcessor::Process()
{
    const auto settings = m_record.GetSettings();
    if (!settings)
        return false;
    m_settings = Profile::fromBytes(*settings);

    std::vector<Channel> channels;
    try {
        channels = ComputeChannels();
    } catch (const RecordFailure&) {
        return false;
    }

    // An earlier run that failed may have left some of them.
    std::erase_if(channels, [this](const Channel& channel) { return isInRecord(channel.header); });
    for (Channel& channel : channels) {
        channel.header.domain = UnitDomain::Unset;
        channel.header.compression = m_compression;
        if (!AppendDerivedChannel(m_record, channel.header, channel.values))
            return false;
    }
    return appendProcessedMark(m_record);
}

bool RelayProcessor::isInRecord(const sRcdAnlgChanInfo& header) const
{
    // Names are cut to 33 characters in the file, and to 20 in older ones.
    constexpr qsizetype shortestField = 20;
    return std::ranges::any_of(m_record.GetChanHdrs(header.type).value_or(std::vector<sRcdAnlgChanInfo>()),
                               [&](const sRcdAnlgChanInfo& stored) {
                                   const bool mayBeCut = stored.name.size() >= shortestField;
                                   return stored.number == header.number &&
                                          (mayBeCut ? header.name.startsWith(stored.name) : header.name == stored.name);
                               });
}

void RelayProcessor::useSource(ChannelType type, std::size_t lengthPosition)
{
    m_sourceType = type;
    m_headers = m_record.GetChanHdrs(type).value_or(std::vector<sRcdAnlgChanInfo>());
    m_length = headerAt(lengthPosition).sampleCount;
}

const sRcdAnlgChanInfo& RelayProcessor::headerAt(std::size_t position) const
{
    if (position >= m_headers.size())
        throw RecordFailure{RecordError::ChannelNotFound};
    return m_headers[position];
}

Values RelayProcessor::fetch(ChannelType type, int number) const
{
    auto values = readValues(m_record, type, number, m_length);
    if (!values)
        throw RecordFailure{m_record.errorCode() == RecordError::None ? RecordError::SizeMismatch
                                                                      : m_record.errorCode()};
    return std::move(*values);
}

} // namespace zek::orsel

#include "record_file/derived/phasor_source.h"

#include "record_file/quorra.h"

namespace zek::orsel {

Phasor turnedBy(double degrees)
{
    return {std::cos(degrees * recorderRadiansPerDegree), std::sin(degrees * recorderRadiansPerDegree)};
}

PhasorSource::PhasorSource(cQuorra& record) : m_record(record)
{
    if (const auto id = record.GetId(); id && id->systemFrequency > 0)
        m_systemFrequency = id->systemFrequency;
}

std::optional<CorrectedPhasors> PhasorSource::correctedPhasors(InputChannel channel) const
{
    const auto header = m_record.GetChanHdrs(channel.type, channel.number);
    const auto samples = header ? m_record.GetChan(channel.number, channel.type) : std::nullopt;
    return samples ? CorrectedPhasors::of(*header, *samples, m_systemFrequency) : std::nullopt;
}

const PhasorStream* PhasorSource::stream(InputChannel channel)
{
    if (!m_streams.contains(channel)) {
        const auto header = m_record.GetChanHdrs(channel.type, channel.number);
        if (!header)
            return nullptr;
        auto made = channel.isWave() ? streamOfWave(channel, *header) : ReadMagnitudeAnglePhasor(channel, *header);
        if (!made || made->phasors.empty())
            return nullptr;
        m_streams.emplace(channel, std::move(*made));
    }
    return &m_streams.at(channel);
}

std::optional<PhasorStream> PhasorSource::streamOfWave(InputChannel channel, sRcdAnlgChanInfo header) const
{
    // The first phasor is dated two cycles after the first sample, when all that it depends on has been seen.
    constexpr std::int64_t latency = 2 * CorrectedPhasors::blocksPerCycle;

    auto corrected = correctedPhasors(channel);
    if (!corrected || corrected->estimates.size() < 2)
        return std::nullopt;
    corrected->estimates.pop_back();

    const int rate = header.sampleRate / corrected->blockLength;
    const std::int64_t pretrigger = std::int64_t(rate) * header.pretriggerCount / header.sampleRate - latency;
    const double skewDegrees = channel.type == ChannelType::FaultAnalog ? header.skew * 360e-6 * m_systemFrequency : 0;
    const Phasor unskew = turnedBy(-skewDegrees);

    header.sampleRate = std::int16_t(rate);
    header.pretriggerCount = std::uint32_t(std::max<std::int64_t>(pretrigger, 0));
    PhasorStream stream{header, std::vector<Phasor>(std::max<std::int64_t>(-pretrigger, 0))};
    for (const auto& estimate : corrected->estimates)
        stream.phasors.push_back(estimate.phasor * unskew);
    return stream;
}

std::optional<PhasorStream> PhasorSource::ReadMagnitudeAnglePhasor(InputChannel channel,
                                                                   const sRcdAnlgChanInfo& header) const
{
    const auto magnitudes = readValues(m_record, channel.type, channel.number, header.sampleCount);
    const auto angles = readValues(m_record, channel.type, channel.number + 1, header.sampleCount);
    if (!magnitudes || !angles)
        return std::nullopt;
    return PhasorStream{
        header, tabulate(header.sampleCount, [&](std::size_t i) { return (*magnitudes)[i] * turnedBy((*angles)[i]); })};
}

} // namespace zek::orsel

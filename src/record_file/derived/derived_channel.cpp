#include "record_file/derived/derived_channel.h"

#include "record_file/quorra.h"

#include <algorithm>
#include <cmath>

namespace zek::orsel {

bool AppendDerivedChannel(cQuorra& record, sRcdAnlgChanInfo header, std::span<const double> values)
{
    constexpr double fullScale = 32767;
    constexpr double scalePerPeak = 3.051850947599719e-05;
    constexpr double smallestScale = 1e-15;

    double peak = 0;
    for (const double value : values)
        peak = std::isfinite(value) ? std::max(peak, std::abs(value)) : peak;
    header.scale = peak * scalePerPeak;
    header.offset = 0;
    header.sampleCount = std::uint32_t(values.size());

    const auto samples = tabulate(values.size(), [&](std::size_t i) {
        const bool isStorable = header.scale > smallestScale && std::isfinite(values[i]);
        return std::int16_t(isStorable ? std::clamp(values[i] / header.scale, -fullScale, fullScale) : 0);
    });
    return record.Append(header, samples);
}

bool appendProcessedMark(cQuorra& record)
{
    return record.Append(sRcdInfo{.processed = sRcdInfo::Processed});
}

std::optional<Values> readValues(cQuorra& record, ChannelType type, int number, std::size_t count)
{
    auto channel = record.GetChan(number, type);
    if (!channel || channel->values.size() < count)
        return std::nullopt;
    channel->values.resize(count);
    return std::move(channel->values);
}

Values magnitudesOf(std::span<const Phasor> phasors)
{
    return tabulate(phasors.size(), [&](std::size_t i) { return std::abs(phasors[i]); });
}

Values degreesOf(std::span<const Phasor> phasors, double degreesPerRadian)
{
    return tabulate(phasors.size(), [&](std::size_t i) { return std::arg(phasors[i]) * degreesPerRadian; });
}

} // namespace zek::orsel

// Turns computed values into a channel of the record.
#pragma once

#include "record_file/format/channel_header.h"

#include <complex>
#include <span>
#include <vector>

namespace zek::orsel {

class cQuorra;

using Phasor = std::complex<double>;
using Values = std::vector<double>;

/// Stores the values as 16-bit samples scaled to their peak, truncated toward zero. Counts and scale are filled in.
bool AppendDerivedChannel(cQuorra& record, sRcdAnlgChanInfo header, std::span<const double> values);
bool appendProcessedMark(cQuorra& record);

/// The channel's first `count` values; nothing when it cannot be read or has fewer.
std::optional<Values> readValues(cQuorra& record, ChannelType type, int number, std::size_t count);

/// One value for each index below `count`.
template <typename Function>
auto tabulate(std::size_t count, Function valueAt)
{
    std::vector<decltype(valueAt(count))> values(count);
    for (std::size_t i = 0; i < count; ++i)
        values[i] = valueAt(i);
    return values;
}

Values magnitudesOf(std::span<const Phasor> phasors);
Values degreesOf(std::span<const Phasor> phasors, double degreesPerRadian);

} // namespace zek::orsel

// The inputs of a recorder's computed functions, read from its record as streams of phasors.
#pragma once

#include "record_file/derived/corrected_phasors.h"

#include <map>

namespace zek::orsel {

/// Where an input lies in the record: its channel, or the magnitude channel of its pair.
struct InputChannel {
    ChannelType type = ChannelType::None;
    int number = 0;

    /// A high-speed wave, rather than a magnitude and an angle.
    bool isWave() const { return type == ChannelType::FaultAnalog || type == ChannelType::FaultSummation; }

    auto operator<=>(const InputChannel&) const = default;
};

struct PhasorStream {
    /// The channel's header, but with the rate and pre-trigger count of the stream.
    sRcdAnlgChanInfo header;
    std::vector<Phasor> phasors;
};

class PhasorSource {
public:
    explicit PhasorSource(cQuorra& record);

    /// 60 Hz for a record that names none.
    int systemFrequency() const { return m_systemFrequency; }
    std::optional<CorrectedPhasors> correctedPhasors(InputChannel channel) const;
    /// Null when the input cannot be read or gives no phasor. Each stream is computed once and lives as long as this.
    const PhasorStream* stream(InputChannel channel);

private:
    std::optional<PhasorStream> streamOfWave(InputChannel channel, sRcdAnlgChanInfo header) const;
    std::optional<PhasorStream> ReadMagnitudeAnglePhasor(InputChannel channel, const sRcdAnlgChanInfo& header) const;

    cQuorra& m_record;
    int m_systemFrequency = 60;
    std::map<InputChannel, PhasorStream> m_streams;
};

/// A unit phasor at that angle.
Phasor turnedBy(double degrees);

} // namespace zek::orsel

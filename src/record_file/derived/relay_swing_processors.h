// The magnitudes, angles, powers and impedances that are added to the relays' swing records.
#pragma once

#include "record_file/derived/relay_processor.h"

namespace zek::orsel {

/// The source channels are the real and the imaginary part of the voltage, and then of each current.
class RelaySwingProcessor : public RelayProcessor {
public:
    using RelayProcessor::RelayProcessor;

protected:
    struct Current {
        /// Goes into the channel names: "1" makes "IL1(Mag).".
        QString label;
        double ratio = 1;
    };

    /// The high-speed channels where there are any, else the positive-sequence ones.
    void chooseSource();
    std::vector<Channel> swingChannels(double voltageRatio, const std::vector<Current>& currents) const;

private:
    std::vector<Phasor> fetchPhasors(int realNumber) const;
};

/// The line relay.
class cKDRVSwingProcessor : public RelaySwingProcessor {
    using RelaySwingProcessor::RelaySwingProcessor;
    std::vector<Channel> ComputeChannels() override;
};

/// The bus relay, with six currents.
class cHDRVSwingProcessor : public RelaySwingProcessor {
    using RelaySwingProcessor::RelaySwingProcessor;
    std::vector<Channel> ComputeChannels() override;
};

} // namespace zek::orsel
